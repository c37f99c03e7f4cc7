#pragma once

#include <memory>

namespace kestrune {
class RateUsController;
}

namespace kestrune::ui {

// The windows that the HUD opens, until the windows manager has their openers.
class IHudWindows {
public:
    virtual ~IHudWindows() = default;

    // The dungeon leagues window (the boss-battle banner's tap).
    virtual void ShowDungeonLeagues() = 0;
    // The profile window (the level badge and the settings button).
    virtual void ShowProfile(std::shared_ptr<RateUsController> rateUsController) = 0;
};

}  // namespace kestrune::ui
