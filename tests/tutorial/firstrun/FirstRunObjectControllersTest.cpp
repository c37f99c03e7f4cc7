/*
 * Checks which first-run steps can be made from a given set of services. Each case fills a service
 * struct, registers the makers into a fresh factory and asks the factory which objects it knows. A
 * maker is registered only when the services it needs are present, so a missing service shows as a
 * missing name and not as a step that breaks later. The last part goes through the factory itself,
 * to show what a caller gets for a registered and for an unregistered object.
 */
#include "tutorial/steps/FirstRunObjectControllers.h"

#include "FirstRunSteps.h"

#include "support/UiTestHelpers.h"
#include "tutorial/steps/TutorialObjectController.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"
#include "ui/framework/GameContent.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/hud/PanelsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {
namespace {

using kestrune::TutorialObject;
using kestrune::TutorialObjectControllerFactory;

// Registered walks this list in order, so the expected name lists below must keep the same order.
// A new first-run object has to be added here or its maker goes unchecked.
const std::vector<TutorialObject> kFirstRunObjects = {TutorialObject::ButtonToArenaInCharacterItem,
                                                      TutorialObject::BetScreenTutorialNBet,
                                                      TutorialObject::NotificationPanelFirstBetWin,
                                                      TutorialObject::EventItemFirstBattleWin,
                                                      TutorialObject::BetResultWindowShowReward,
                                                      TutorialObject::LevelUpWindowShow,
                                                      TutorialObject::CharacterItem,
                                                      TutorialObject::ArenaItem,
                                                      TutorialObject::RewardLevelUpShow,
                                                      TutorialObject::QuestsBottomPanelBtn};

class FirstRunObjectControllersTest : public UiTest {
protected:
    // The names of the first-run objects the factory can make.
    std::vector<std::string> Registered(const kestrune::FirstRunObjectServices& services) const {
        // A new factory for each call keeps makers registered with one set of services from
        // showing up in the next.
        TutorialObjectControllerFactory factory;
        kestrune::RegisterFirstRunObjectControllers(factory, services);
        std::vector<std::string> names;
        for (TutorialObject obj : kFirstRunObjects) {
            if (factory.Has(obj)) names.push_back(TutorialObjectControllerFactory::Name(obj));
        }
        return names;
    }

    // The managers hold no pages, windows or panels. Registering asks only whether they are there,
    // so empty ones are enough.
    kestrune::ui::ScreensManager screens{kestrune::ui::GameContentScreens{}};
    kestrune::ui::WindowsManager windows;
    kestrune::ui::PanelsManager panels{kestrune::GameContent::Panels{},
                                       kestrune::ui::PanelsManager::Services{}};
    firstrun::RecordingFirstRunTutorial tutorial;
};

TEST_F(FirstRunObjectControllersTest, MakersNeedTheirServices) {
    kestrune::FirstRunObjectServices all;
    all.screensManager = &screens;
    all.windowsManager = &windows;
    all.panelsManager = &panels;
    // Four services are set, and nine of the ten listed objects come out;
    // NotificationPanelFirstBetWin is the one left over.
    all.tutorial = &tutorial;
    // All but the banner step, which needs the events controller.
    EXPECT_EQ(Registered(all),
              (std::vector<std::string>{"ButtonToArenaInCharacterItem", "BetScreenTutorialNBet",
                                        "EventItemFirstBattleWin", "BetResultWindowShowReward",
                                        "LevelUpWindowShow", "CharacterItem", "ArenaItem",
                                        "RewardLevelUpShow", "QuestsBottomPanelBtn"}));

    kestrune::FirstRunObjectServices screensOnly;
    // With the other pointers left null, only the two steps on the collections page remain. The
    // bet and events steps need more than the screens manager.
    screensOnly.screensManager = &screens;
    EXPECT_EQ(Registered(screensOnly),
              (std::vector<std::string>{"ButtonToArenaInCharacterItem", "CharacterItem"}));
    // An empty struct registers nothing and doesn't fail.
    EXPECT_TRUE(Registered({}).empty());

    // A step whose maker is missing fails to load with the factory's error.
    TutorialObjectControllerFactory factory;
    kestrune::RegisterFirstRunObjectControllers(factory, screensOnly);
    EXPECT_THROW(factory.CreateController(TutorialObject::ArenaItem), std::invalid_argument);
    // Creating the controller works although the manager has no pages, because the page is not
    // needed before the step is loaded.
    EXPECT_NE(factory.CreateController(TutorialObject::CharacterItem), nullptr);
}

}  // namespace
}  // namespace testsupport
