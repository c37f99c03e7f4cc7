#pragma once

#include <cstdint>

namespace kestrune {

// What the game's rules need of the screens manager: which screen is shown, until the manager
// exists.
class IScreensManager {
public:
    // The screens the rules look at, with the screens manager's values.
    enum class ScreenType : std::int32_t {
        None = 0,
        Shop = 10,
        Collections = 20,
        Bet = 30,
        Events = 40,
        DungeonBattle = 71,
    };

    virtual ~IScreensManager() = default;

    virtual ScreenType CurrentScreenType() const = 0;
};

}  // namespace kestrune
