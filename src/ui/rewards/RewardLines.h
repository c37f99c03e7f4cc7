#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class UiDrop;
class UiFactory;

// Small reward views in lines: copies of a line object under a place, each holding up to
// `perLine` views made from a view template; a view shows its item's small preview and count
// once the sprite arrives.
class RewardLines {
public:
    // Makes the first line and the views of the items of `drops` in their order, leaving out
    // items of `skipType` (an EDropType value). Views made before are destroyed first.
    void Build(engine::GameObject& lineTemplate, engine::Transform* linePlace,
               const engine::Prefab& dropTemplate, int perLine,
               std::shared_ptr<UiFactory> uiFactory, const kestrune::Drops& drops,
               std::optional<std::int32_t> skipType);
    // Destroys every view and line made.
    void Clear();

    const std::vector<engine::Ref<UiDrop>>& Items() const { return _items; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

private:
    std::vector<engine::Ref<engine::GameObject>> _lines;
    std::vector<engine::Ref<UiDrop>> _items;
};

}  // namespace kestrune::ui
