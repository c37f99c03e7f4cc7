#pragma once

#include "ui/ShippedUi.h"
#include "ui/framework/ScreenType.h"
#include "ui/framework/ScreensManager.h"

#include <chrono>
#include <memory>
#include <vector>

namespace engine {
class FixedSystemClock;
}

namespace kestrune {
class PlayerController;
class SyncController;
}  // namespace kestrune

namespace uitest {

class TestScreen;

// The shipped game UI with a page of every type (recording pages, named after the type) and a
// screens manager over them, as a session finds them when it builds the HUD.
class HudTest : public ShippedUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Switches to the page of that type through its typed operation.
    void SwitchTo(kestrune::ui::ScreenType type);
    TestScreen* Page(kestrune::ui::ScreenType type) const;

    // Moves the wall clock (and so the game's server clock) by `seconds`.
    void AdvanceClock(std::int64_t seconds);
    // The wall clock now, in seconds.
    std::int32_t Now() const;

    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    std::shared_ptr<engine::FixedSystemClock> clock;
    std::shared_ptr<kestrune::SyncController> sync;
    std::shared_ptr<kestrune::PlayerController> player;
    std::vector<std::shared_ptr<engine::GameObject>> pages;
};

}  // namespace uitest
