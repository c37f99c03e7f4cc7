/*
 * Checks which tutorial objects get a controller maker, depending on the services at hand when
 * RegisterShowMeHowObjectControllers runs. The objects are sorted into lists by the managers they
 * need, and both tests walk the same lists. One test supplies all three services and creates every
 * listed controller; the other supplies only the screens manager, then nothing, and expects the
 * makers that lack a service to be absent.
 */
#include "tutorial/steps/ShowMeHowObjectControllers.h"

#include "platform/engine/core/GameObject.h"
#include "support/UiTestHelpers.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"
#include "tutorial/steps/TutorialObjectServices.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {
namespace {

using kestrune::TutorialObject;

// These must be registered when the screens manager is the only service. An object that also needs
// something else belongs in another list, or the second test fails.
constexpr TutorialObject kScreensOnly[] = {
    TutorialObject::SMHModifyCard_CharacterItem,
    TutorialObject::SMHModifyCard_ButtonToModifyInCharacterItem,
    TutorialObject::SMH_QuestItemDropReady,
    TutorialObject::SMHSendCardToBattle_CharacterItemSendToArena,
    TutorialObject::SMHSendCardToBattle_ButtonToArenaInCharacterItemByQuest,
    TutorialObject::SMHMakeBet_BetScreenTutorialNBetByQuest,
    TutorialObject::SMHDungeon_DungeonBtn,
    TutorialObject::SMHDungeon_BossItem};
constexpr TutorialObject kWindowsOnly[] = {TutorialObject::SMHModifyCard_ModifierItem,
                                           TutorialObject::SMHDungeon_LeagueItem};
constexpr TutorialObject kBoth[] = {
    TutorialObject::SMHModifyCard_CharacterMutationProgressWindowClose,
    TutorialObject::SMHSendCardToBattle_ArenaItemByQuest};

// Both managers live as long as the fixture, so the plain pointers the tests put into the services
// stay valid throughout a test.
class ShowMeHowRegistrationTest : public UiTest {
protected:
    kestrune::ui::ScreensManager screens{kestrune::ui::GameContentScreens{}};
    kestrune::ui::WindowsManager windows;
};

TEST_F(ShowMeHowRegistrationTest, EveryObjectGetsAnActionControllerWhenItsServicesExist) {
    // Held in a local because the services get only a plain pointer to the component on this
    // object.
    std::shared_ptr<engine::GameObject> content = engine::GameObject::Create("AppContent");
    kestrune::TutorialObjectServices services;
    services.screensManager = &screens;
    services.windowsManager = &windows;
    services.appContent = content->AddComponent<kestrune::AppContent>().get();
    kestrune::TutorialObjectControllerFactory factory;
    kestrune::RegisterShowMeHowObjectControllers(factory, services);
    std::vector<TutorialObject> all(std::begin(kScreensOnly), std::end(kScreensOnly));
    all.insert(all.end(), std::begin(kWindowsOnly), std::end(kWindowsOnly));
    all.insert(all.end(), std::begin(kBoth), std::end(kBoth));
    // Belongs to none of the three lists and so is added by itself; the second test shows that the
    // screens manager alone is not enough for it.
    all.push_back(TutorialObject::SMHDungeon_CardItem);
    // 8 + 2 + 2 + 1 = 13. A new entry in a list changes the sum, and this number has to follow.
    EXPECT_EQ(all.size(), 13u);
    for (TutorialObject obj : all) {
        SCOPED_TRACE(kestrune::TutorialObjectControllerFactory::Name(obj));
        auto controller = factory.CreateController(obj);
        // The cast gives null both for a missing controller and for one of another type, so this
        // one check covers both.
        EXPECT_NE(dynamic_cast<kestrune::TutorialActionObjectController*>(controller.get()),
                  nullptr);
    }
    // An object from outside the show-me-how set must not be registered along with it.
    EXPECT_FALSE(factory.Has(TutorialObject::CharacterItem));
}

TEST_F(ShowMeHowRegistrationTest, MakersWhoseServicesAreMissingAreLeftOut) {
    kestrune::TutorialObjectServices services;
    services.screensManager = &screens;
    kestrune::TutorialObjectControllerFactory factory;
    kestrune::RegisterShowMeHowObjectControllers(factory, services);
    for (TutorialObject obj : kScreensOnly) EXPECT_TRUE(factory.Has(obj));
    for (TutorialObject obj : kWindowsOnly) EXPECT_FALSE(factory.Has(obj));
    for (TutorialObject obj : kBoth) EXPECT_FALSE(factory.Has(obj));
    EXPECT_FALSE(factory.Has(TutorialObject::SMHDungeon_CardItem));

    // A fresh factory is used, since the first one already holds the makers registered above.
    kestrune::TutorialObjectControllerFactory none;
    kestrune::RegisterShowMeHowObjectControllers(none, kestrune::TutorialObjectServices{});
    EXPECT_FALSE(none.Has(TutorialObject::SMH_QuestItemDropReady));
}

}  // namespace
}  // namespace testsupport
