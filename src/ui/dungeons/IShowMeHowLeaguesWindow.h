#pragma once

#include "core/types/Event.h"

namespace engine {
class RectTransform;
}

namespace kestrune {

namespace ui {
class BaseBtn;
}

// What the dungeon scenario's league step uses of the dungeon leagues window, which offers it
// beside its own operations; the step finds it as the current window.
class IShowMeHowLeaguesWindow {
public:
    virtual ~IShowMeHowLeaguesWindow() = default;

    // The window's tutorial ready hook: set and raised once its show animation has completed.
    virtual bool IsReadyForTutorial() const = 0;
    virtual vornhald::Event<>& ReadyForTutorialEvent() = 0;
    // The card of the first available league and its button; null when no league is available.
    virtual engine::RectTransform* CurrentLeagueRect() const = 0;
    virtual ui::BaseBtn* CurrentLeagueButton() const = 0;
};

}  // namespace kestrune
