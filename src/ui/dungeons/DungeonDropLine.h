#pragma once

#include "content/drops/DropData.h"
#include "platform/engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace kestrune::ui {

class UiDrop;
class UiFactory;

// The reward line of a league card and of a boss node: one reward view per reward but cards,
// in the order the rewards add up, each with its small preview and its count; with cards, then
// one view per card rarity whose count is not 0. Each view is a copy of an inactive template,
// made active under the line's parent.
class DungeonDropLine {
public:
    // Destroys the views of the previous Build first. Without a template or a parent nothing
    // is made; without a factory the views get no icon.
    void Build(const std::vector<DropData>& drops, bool withCards, const UiDrop* dropTemplate,
               engine::Transform* parent, UiFactory* uiFactory);
    void Clear();
    const std::vector<engine::Ref<UiDrop>>& Items() const { return _items; }

private:
    std::vector<engine::Ref<UiDrop>> _items;
};

}  // namespace kestrune::ui
