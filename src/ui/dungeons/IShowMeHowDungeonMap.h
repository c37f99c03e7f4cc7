#pragma once

#include "core/types/Event.h"

namespace engine {
class RectTransform;
}

namespace kestrune {

namespace ui {
class BaseBtn;
}

// What the dungeon scenario's boss step uses of the dungeon map page, which offers it beside
// its own operations; the step finds it as the current page.
class IShowMeHowDungeonMap {
public:
    virtual ~IShowMeHowDungeonMap() = default;

    // The page's tutorial ready hook: set and raised once its show animation has completed.
    virtual bool IsReadyForTutorial() const = 0;
    virtual vornhald::Event<>& ReadyForTutorialEvent() = 0;
    // The node of the current boss and its button; null when there is no current boss.
    virtual engine::RectTransform* CurrentBossRect() const = 0;
    virtual ui::BaseBtn* CurrentBossButton() const = 0;
};

}  // namespace kestrune
