#pragma once

#include "core/types/Event.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace kestrune {

namespace ui {
class BaseBtn;
}

// What the dungeon scenario's card step uses of the boss battle page and its deck chooser,
// which the page offers beside its own operations; the step finds it as the current page.
class IShowMeHowDeckChooser {
public:
    // One card of the chooser's list.
    struct Card {
        ui::BaseBtn* button = nullptr;
        engine::RectTransform* rect = nullptr;
        // Neither in the deck nor resting.
        bool canSelect = false;
    };

    virtual ~IShowMeHowDeckChooser() = default;

    // The page's tutorial ready hook: set and raised once its show animation has completed.
    virtual bool IsReadyForTutorial() const = 0;
    virtual vornhald::Event<>& ReadyForTutorialEvent() = 0;
    // The chooser's cards in list order.
    virtual std::vector<Card> DeckCards() const = 0;
    virtual ui::BaseBtn* DeckFightButton() const = 0;
    virtual engine::ScrollRect* CardsScrollRect() const = 0;
};

}  // namespace kestrune
