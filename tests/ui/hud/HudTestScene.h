#pragma once

#include "ui/ShippedUi.h"
#include "ui/framework/ScreenType.h"
#include "ui/framework/ScreensManager.h"

#include <memory>
#include <vector>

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

    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    std::vector<std::shared_ptr<engine::GameObject>> pages;
};

}  // namespace uitest
