#pragma once

#include "core/types/Event.h"

#include <cstdint>

namespace kestrune {

// What the game controller needs of the screens manager: which screen is shown and the news
// of a switch, until the screens manager exists.
class IGameScreens {
public:
    // The screen types the game controller tells apart, with the screens manager's values.
    enum class ScreenType : std::int32_t {
        None = 0,
        Shop = 10,
        Collections = 20,
        Bet = 30,
        Events = 40,
        DungeonBattle = 71,
    };

    virtual ~IGameScreens() = default;

    virtual ScreenType CurrentScreenType() const = 0;
    // Raised with the type of the screen switched to.
    virtual vornhald::Event<ScreenType>& OnSwitch() = 0;
};

}  // namespace kestrune
