#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <vector>

namespace engine {
class Binder;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {

class BossItem;
class StepsItem;

// The root of a dungeon's "Map" template: the map picture's rectangle, one boss node per boss
// slot in boss order, and the dot rows (row i lies after boss i). A map carries at least as
// many nodes as its dungeon has bosses.
//
// Template fields: the references "BackgroundTransform", "Items" (BossItem), "Steps"
// (StepsItem).
class DungeonScreenContent : public engine::Script {
public:
    static void RegisterComponent();

    engine::RectTransform* BackgroundTransform() const;
    const std::vector<engine::Ref<BossItem>>& Items() const { return _items; }
    const std::vector<engine::Ref<StepsItem>>& Steps() const { return _steps; }

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::RectTransform> _backgroundTransform;
    std::vector<engine::Ref<BossItem>> _items;
    std::vector<engine::Ref<StepsItem>> _steps;
};

}  // namespace kestrune::ui
