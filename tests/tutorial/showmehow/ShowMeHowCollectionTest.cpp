// The show-me-how steps on the shipped collections page: the two card choices, the buttons of
// the selected card's panel and the dungeon button.

#include "ShowMeHowFakes.h"
#include "ui/collection/CollectionPageScene.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "player/CharactersController.h"
#include "player/ModifiersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/collection/CharacterAddItem.h"
#include "ui/collection/CharacterEmptyItem.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharacterLockItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "support/UiTestHelpers.h"
#include "tutorial/steps/SMHDungeon_DungeonWindowOpenController.h"
#include "tutorial/steps/SMHModifyCard_CharacterSelectToModifyController.h"
#include "tutorial/steps/SMHModifyCard_CharacterSendToModifyController.h"
#include "tutorial/steps/SMHSendCardToBattle_CharacterSelectToSendArenaController.h"
#include "tutorial/steps/SMHSendCardToBattle_CharacterSendToArenaByQuestController.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::TutorialObject;
using kestrune::ui::CharacterItem;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;
using Place = kestrune::ShowMeHowPlace;
using Status = kestrune::ShowMeHowStatus;

// Runs several steps against one real collections page. A test fills the player's cards, calls
// ShowPage, and then has Start create the step under test and its driver; after that it moves time
// on and reads which card the hand is on. Expected visits are worked out from the order of the
// grid itself, so the tests do not depend on how the grid sorts its cards.
class ShowMeHowCollectionTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
    }
    void TearDown() override {
        // The driver refers to the controller and the fake, and the controller holds a raw pointer
        // to the screens manager, so each goes before what it points to.
        driver.reset();
        controller.reset();
        screens.reset();
        fake.reset();
        CollectionTest::TearDown();
    }
    // The page shown through the screens manager, as the session shows it.
    void ShowPage() {
        // OpenPage has to come first, since it provides the page that is entered in the set of
        // screens before the manager is built from it.
        OpenPage();
        kestrune::ui::GameContentScreens pages;
        pages.Collections = page;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        screens->SwitchToCollections(kestrune::ui::SlideDirection::None,
                                     kestrune::ui::ICollectionsScreen::ECollectionTab::Characters);
        RunFor(0.5);
    }
    // Needs a screens manager, from ShowPage or made by the test. The reference is taken before
    // ownership moves to the base-typed controller; the object itself does not move, so the caller
    // can keep using its concrete type. Before a second Start in one test, reset the driver,
    // because assigning the controller destroys the step the old driver refers to.
    template <class T>
    T& Start(TutorialObject obj) {
        auto made = std::make_unique<T>(screens.get());
        T& live = *made;
        controller = std::move(made);
        driver = std::make_unique<StepDriver>(live, *fake, obj);
        return live;
    }
    // The grid also holds items that are not cards, and the cast skips them. The result is null
    // for an unknown id, and most callers use it without a check, so the id must be of a card in
    // the grid.
    CharacterItem* Cell(const std::string& id) const {
        for (auto* item : Grid()->Items())
            if (auto* cell = dynamic_cast<CharacterItem*>(item); cell && cell->Id() == id)
                return cell;
        return nullptr;
    }
    // Lists the ids as the grid holds them, which need not be the order in which the test added
    // the cards.
    std::vector<std::string> GridOrder() const {
        std::vector<std::string> ids;
        for (auto* item : Grid()->Items())
            if (auto* cell = dynamic_cast<CharacterItem*>(item)) ids.push_back(cell->Id());
        return ids;
    }
    // The card the hand stands on, or empty.
    std::string HandCard() const {
        for (const std::string& id : GridOrder())
            if (fake->HandOn(Cell(id)->TutorialCharAreaTap())) return id;
        return "";
    }
    // The cards the hand visits in the next `count` periods of 2 s, from now.
    std::vector<std::string> Visits(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            // Sampling one second into each period reads the hand in mid-rest and not at a change
            // of card. Each round lasts 2 s in full, so a further call goes on in the same phase.
            RunFor(1.0);
            seen.push_back(HandCard());
            RunFor(1.0);
        }
        return seen;
    }
    // Changes the stored card data and has no effect for an unknown id, so the card must have been
    // added already. The tests call it before ShowPage, so that the page opens with the new count.
    void Generations(const std::string& id, int count) {
        for (auto& card : player->ServerData().Characters.Characters)
            if (card.Id == id) card.Generations.assign(static_cast<std::size_t>(count), "g");
    }

    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    std::unique_ptr<kestrune::TutorialActionObjectController> controller;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowCollectionTest, ModifyCardChoiceVisitsFewestGenerationsFirstAndSkipsBusyCards) {
    player->SetSlots(8);
    AddCard("a");
    AddCard("b");
    AddCard("c", ECharState::Recovery);
    AddCard("battle", ECharState::Battle);
    AddCard("modifying", ECharState::Modification);
    Generations("a", 2);
    ShowPage();
    std::vector<std::string> eligible;
    // The recovering card "c" stays in the list: for this step just the cards in battle or in
    // modification count as busy.
    for (const std::string& id : GridOrder())
        if (id != "battle" && id != "modifying") eligible.push_back(id);
    // The sort is stable, so cards with equal counts keep their grid order. "b" and "c" have the
    // key 0 and "a" has 2, which puts "a" last wherever the grid shows it.
    std::stable_sort(eligible.begin(), eligible.end(),
                     [](const std::string& x, const std::string& y) {
                         return (x == "a" ? 2 : 0) < (y == "a" ? 2 : 0);
                     });
    ASSERT_EQ(eligible.back(), "a");

    auto& step = Start<kestrune::SMHModifyCard_CharacterSelectToModifyController>(
        TutorialObject::SMHModifyCard_CharacterItem);
    // The step is ready at once, before any frame has run.
    EXPECT_TRUE(step.IsReadyForInteraction());
    EXPECT_TRUE(step.EnumerateHolesForHider().empty());
    EXPECT_FALSE(step.NeedsNonGuiAreaForAction());
    // Three of the five cards are left: "a", "b" and "c".
    EXPECT_EQ(step.EnumerateNeededGuiObjectsForAction().size(), 3u);
    // Starting the step logs one entry, and the tap further down adds the next.
    EXPECT_EQ(fake->logs, (std::vector<std::pair<int, int>>{{2, 0}}));

    // Three cards of 2 s each, a pause of 2 s, and again from the first.
    RunFrames(1);
    EXPECT_TRUE(fake->HandTurned());
    // A pass of 2 s per card: the pause at its end is the last card's rest.
    std::vector<std::string> expected = eligible;
    // The second pass follows the first without an extra gap, so six visits in 12 s are the same
    // three cards twice.
    expected.insert(expected.end(), eligible.begin(), eligible.end());
    EXPECT_EQ(Visits(6), expected);

    // A tap on an eligible card ends the step; the grid opens its panel as usual.
    ClickAt(testsupport::ScreenCenterOf(*Cell("c")->GetItemBtn()->gameObject()));
    EXPECT_EQ(driver->actions, 1);
    EXPECT_EQ(fake->logs.back(), (std::pair<int, int>{3, 0}));
    // The step does not swallow the tap, which also selects the card in the grid.
    EXPECT_EQ(Grid()->SelectCharacter(), Cell("c"));
}

TEST_F(ShowMeHowCollectionTest, SendCardChoiceTakesFreeCardsInGridOrderWithoutLogging) {
    player->SetSlots(8);
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) AddCard(id);
    AddCard("resting", ECharState::Recovery);
    // Three generations would move "b" to the end if this step sorted as the modify step does; the
    // expected order leaves it in its place.
    Generations("b", 3);
    ShowPage();
    std::vector<std::string> expected;
    // The recovering card is left out here, while the modify step accepts it.
    for (const std::string& id : GridOrder())
        if (id != "resting") expected.push_back(id);

    auto& step = Start<kestrune::SMHSendCardToBattle_CharacterSelectToSendArenaController>(
        TutorialObject::SMHSendCardToBattle_CharacterItemSendToArena);
    EXPECT_EQ(step.EnumerateNeededGuiObjectsForAction().size(), expected.size());
    RunFrames(1);
    // Six free cards take six periods of 2 s, and the visit after them is back on the first card.
    EXPECT_EQ(Visits(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(Visits(1), std::vector<std::string>{expected.front()});
    EXPECT_TRUE(fake->logs.empty());

    // Dispose is called on the step itself with the driver still alive, and the hand is gone by
    // the next frame.
    step.Dispose();
    RunFrames(1);
    EXPECT_EQ(fake->Hand(), nullptr);
}

TEST_F(ShowMeHowCollectionTest, ScrollingTheGridHidesTheHandUntilItStops) {
    player->SetSlots(2);
    AddCard("a");
    AddCard("b");
    ShowPage();
    Start<kestrune::SMHSendCardToBattle_CharacterSelectToSendArenaController>(
        TutorialObject::SMHSendCardToBattle_CharacterItemSendToArena);
    // At 2.5 s the hand is in its second rest, which runs from 2 to 4 s, so a later return to the
    // first card can be told from a hand that never moved.
    RunFor(2.5);
    ASSERT_EQ(HandCard(), GridOrder()[1]);
    engine::ScrollRect* scroll = Grid()->ScrollRect();
    // The scroll is staged without a drag: the velocity is set and the change event is raised by
    // hand.
    scroll->SetVelocity({0.0f, 50.0f});
    scroll->onValueChanged().Invoke({0.0f, 0.5f});
    RunFrames(1);
    EXPECT_EQ(fake->Hand(), nullptr);
    // StopMovement brings the velocity to zero, and the event is raised again with the list at
    // rest.
    scroll->StopMovement();
    scroll->onValueChanged().Invoke({0.0f, 0.5f});
    RunFrames(2);
    // After the scroll the round starts over from the first card and does not resume at the
    // second.
    EXPECT_EQ(HandCard(), GridOrder()[0]);
}

TEST_F(ShowMeHowCollectionTest, PanelButtonStepsWaitForThePanelAndFreezeTheGridUntilTheTap) {
    struct Case {
        TutorialObject obj;
        bool modify;
    };
    for (const Case& c : {Case{TutorialObject::SMHModifyCard_ButtonToModifyInCharacterItem, true},
                          Case{TutorialObject::SMHSendCardToBattle_ButtonToArenaInCharacterItemByQuest,
                               false}}) {
        SCOPED_TRACE(c.modify ? "modify" : "arena");
        // Both rounds add a card "a", so the card of the round before has to go first.
        player->ServerData().Characters.Characters.clear();
        player->SetSlots(2);
        AddCard("a");
        ShowPage();
        tutorial.playing = true;
        // The card is selected before the step starts, since the step works on the panel of the
        // selected card and does not become ready without one.
        Grid()->OnItemClick(*Cell("a"));
        // The two branches give pointers to different step types. The cast of one to the common
        // base lets the conditional convert the other as well.
        kestrune::TutorialActionObjectController* step =
            c.modify ? static_cast<kestrune::TutorialActionObjectController*>(
                           &Start<kestrune::SMHModifyCard_CharacterSendToModifyController>(c.obj))
                     : &Start<kestrune::SMHSendCardToBattle_CharacterSendToArenaByQuestController>(
                           c.obj);
        // Not ready while the panel fades in.
        EXPECT_FALSE(step->IsReadyForInteraction());
        // Half a second is enough for the panel to finish fading in.
        RunFor(0.5);
        ASSERT_TRUE(step->IsReadyForInteraction());
        kestrune::ui::TextBtn* button =
            c.modify ? Cell("a")->GetMutationBtn() : Cell("a")->GetToArenaBtn();
        EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction(),
                  (std::vector<engine::GameObject*>{button->gameObject()}));
        EXPECT_TRUE(fake->HandOn(showmehowtest::RectOf(button)));
        // The grid cannot be scrolled while the hand is on the button, so the button stays under
        // it; the tap below gives scrolling back.
        EXPECT_FALSE(Grid()->ScrollRect()->enabled());

        button->AddListener([] {});
        ClickAt(testsupport::ScreenCenterOf(*button->gameObject()));
        EXPECT_EQ(driver->actions, 1);
        EXPECT_TRUE(Grid()->ScrollRect()->enabled());
        if (c.modify) {
            EXPECT_EQ(windows.opened.back(), "ShowModification:a");
        }
        // The modify step logs its tap, and the arena step logs nothing, like the card choice
        // before it in the same scenario.
        EXPECT_EQ(fake->logs, (c.modify ? std::vector<std::pair<int, int>>{{4, 0}}
                                        : std::vector<std::pair<int, int>>{}));
        // The fake lives through both rounds, so its log is emptied here, or the arena round would
        // find the modify entry.
        fake->logs.clear();
        tutorial.playing = false;
        // The step and the manager are released before ClosePage, because both lead to the page
        // that it closes.
        driver.reset();
        controller.reset();
        screens.reset();
        ClosePage();
    }
}

TEST_F(ShowMeHowCollectionTest, PanelButtonStepWithoutASelectedCardNeverBecomesReady) {
    player->SetSlots(2);
    AddCard("a");
    ShowPage();
    auto& step = Start<kestrune::SMHModifyCard_CharacterSendToModifyController>(
        TutorialObject::SMHModifyCard_ButtonToModifyInCharacterItem);
    // No card was clicked, so no panel is open. One second is twice the time that was enough with
    // a selected card.
    RunFor(1.0);
    EXPECT_FALSE(step.IsReadyForInteraction());
    // The driver has not shown the step either, so nothing was started that would need to be
    // undone.
    EXPECT_FALSE(driver->shown);
}

TEST_F(ShowMeHowCollectionTest, DungeonButtonGetsTheTurnedHandAndItsTapEndsTheStep) {
    player->SetSlots(2);
    AddCard("a");
    ShowPage();
    auto& step = Start<kestrune::SMHDungeon_DungeonWindowOpenController>(
        TutorialObject::SMHDungeon_DungeonBtn);
    // No panel has to fade in for this button, so the step is ready straight after Start.
    ASSERT_TRUE(step.IsReadyForInteraction());
    kestrune::ui::TextBtn* button = page->DungeonBtn();
    EXPECT_EQ(step.EnumerateNeededGuiObjectsForAction(),
              (std::vector<engine::GameObject*>{button->gameObject()}));
    EXPECT_TRUE(fake->HandOn(showmehowtest::RectOf(button)));
    EXPECT_TRUE(fake->HandTurned());
    // The button is made active and given a frame before its click handler is called directly,
    // without a pointer position.
    button->gameObject()->SetActive(true);
    RunFrames(1);
    button->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(driver->actions, 1);
    // Nothing follows the colon, as this window is opened for no particular card, unlike
    // "ShowModification:a".
    EXPECT_EQ(windows.opened.back(), "ShowDungeonLeagues:");
}

TEST_F(ShowMeHowCollectionTest, StepsOffTheCollectionsPageNeverBecomeReady) {
    // The set of screens stays empty and no switch is made, so the manager has no collections page
    // to offer the step.
    kestrune::ui::GameContentScreens pages;
    screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
    auto& step = Start<kestrune::SMHModifyCard_CharacterSelectToModifyController>(
        TutorialObject::SMHModifyCard_CharacterItem);
    RunFor(1.0);
    EXPECT_FALSE(step.IsReadyForInteraction());
    // A step that is not ready must not bring up the hand either.
    EXPECT_EQ(fake->Hand(), nullptr);
}

}  // namespace
}  // namespace uitest
