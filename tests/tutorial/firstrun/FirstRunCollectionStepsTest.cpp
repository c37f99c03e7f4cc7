// The first-run steps on the collections page: pick the first card, then send it to the arena.
#include "FirstRunSteps.h"

#include "ui/collection/CollectionPageScene.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "player/PlayerController.h"
#include "support/UiTestHelpers.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using firstrun::FirstRunStep;
using kestrune::TutorialObject;
using kestrune::ui::CharacterItem;
using Strings = std::vector<std::string>;

class FirstRunCollectionStepsTest : public CollectionTest {
protected:
    // Puts the collection's tutorial in the state of the additional-content step before any page
    // is made, since MakePage hands it to the page.
    void SetUp() override {
        CollectionTest::SetUp();
        player->SetSlots(3);
        tutorial.playing = true;
        tutorial.type = ScriptedCollectionTutorial::TutorType::Common;
        tutorial.trigger =
            kestrune::ui::ICollectionTutorial::TutorialStepCharacterAdditionalContent;
    }
    // The step holds a bare pointer to the screens manager, so it is destroyed first. Both go
    // before the base teardown, which ends the scene they work on.
    void TearDown() override {
        run.reset();
        screens.reset();
        CollectionTest::TearDown();
    }

    // The page made as the session makes it, behind a screens manager that has not shown it.
    void MakePage() {
        engine::GameObject* object = Create("prefabs/screens/Collections.prefab.json");
        object->SetName("Collections");
        page = object->GetComponent<kestrune::ui::CollectionsScreen>();
        kestrune::ui::GameContentScreens pages;
        pages.Collections = page;
        screens = std::make_shared<kestrune::ui::ScreensManager>(pages);
        // The qualified call picks the base Init, which gives the page its manager and widget
        // factory. The page's own Init below takes the collection services.
        page->Screen::Init(screens.get(), nullptr, nullptr, uiFactory);
        kestrune::ui::CollectionsScreen::Services services;
        services.characters = characters;
        services.modifiers = modifiers;
        services.player = player;
        services.analytics = analytics;
        services.tutorial = &tutorial;
        services.windows = &windows;
        services.battles = battles;
        page->Init(std::move(services));
        // The screens manager is the one service that both collection steps need;
        // FirstRunObjectControllersTest checks that their makers register with nothing else.
        kestrune::FirstRunObjectServices steps;
        steps.screensManager = screens.get();
        // Made after the manager and handed only its address, so a test has to call MakePage
        // before it uses run or SwitchToPage.
        run = std::make_unique<FirstRunStep>(*canvas, *uiFactory, steps);
    }
    void SwitchToPage() {
        screens->SwitchToCollections(kestrune::ui::SlideDirection::None,
                                     kestrune::ui::ICollectionsScreen::ECollectionTab::Characters);
    }
    // Asks the grid anew on each call instead of keeping a pointer. The lookup refuses a grid
    // without cards, so a card must have been added first.
    CharacterItem* FirstCell() const { return Grid()->GetTutorCharacterItem(); }
    bool GridScrolls() const { return Grid()->ScrollRect()->enabled(); }
    // A null component gives an empty name, so a missing mask or button shows up as a failed
    // comparison and not as a crash.
    static std::string NameOf(const engine::Component* component) {
        return component != nullptr ? component->gameObject()->name() : "";
    }
    // Taps at the button's place on screen rather than raising its click, so the page receives the
    // tap as it would a player's.
    void TapCell() {
        ClickAt(testsupport::ScreenCenterOf(*FirstCell()->GetItemBtn()->gameObject()));
    }
    void TapPanel(const std::string& button) {
        // The path starts at the first cell, so only that cell's panel is searched.
        engine::Transform* node = FirstCell()->transform()->Find("AdditionalContent/" + button);
        ClickAt(testsupport::ScreenCenterOf(*node->gameObject()));
    }

    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    std::unique_ptr<FirstRunStep> run;
};

TEST_F(FirstRunCollectionStepsTest, CardStepWaitsForThePageThenPointsAtTheFirstCell) {
    AddCard("first");
    // A second card makes the check of the cell's id below mean something: the step must pick
    // "first" out of two.
    AddCard("second");
    MakePage();
    // Another page (none yet): never ready.
    run->Load(TutorialObject::CharacterItem);
    EXPECT_FALSE(run->IsReady());
    run->Dispose();

    // The same run is loaded again after Dispose, this time while the page is still entering. The
    // grid must go on scrolling until the step is ready.
    SwitchToPage();
    run->Load(TutorialObject::CharacterItem);
    EXPECT_FALSE(run->IsReady());
    EXPECT_TRUE(GridScrolls());
    RunFor(0.5);
    // Once the entrance has ended, the step reports ready a single time and freezes the grid, so
    // the cell can't scroll away from under the hole.
    ASSERT_TRUE(run->IsReady());
    EXPECT_EQ(run->readyEvents, 1);
    EXPECT_FALSE(GridScrolls());
    CharacterItem* cell = FirstCell();
    EXPECT_EQ(cell->Id(), "first");
    EXPECT_EQ(run->HoleNames(),
              (Strings{NameOf(cell->TutorialMaskChar()), NameOf(cell->TutorialMaskLevelChar())}));
    EXPECT_EQ(run->UsableNames(), Strings{NameOf(cell->GetItemBtn())});

    run->Show();
    ASSERT_NE(run->Hand(), nullptr);
    // The sliding entrance starts below the centre.
    EXPECT_EQ(run->Hand()->Frame()->anchoredPosition(), kestrune::TutorialHand::FullStart);
    // The hand slides in from FullStart, so its place over the tap area is checked only after 1.1
    // s, when the slide is over.
    RunFor(1.1);
    EXPECT_TRUE(run->HandOn(cell->TutorialCharAreaTap()));
    EXPECT_EQ(run->finished, 0);
    // The tap on the cell ends the step; reaching the cell with the hand did not, as the zero
    // above shows.
    TapCell();
    EXPECT_EQ(run->finished, 1);
    // The next step unfreezes the grid.
    EXPECT_FALSE(GridScrolls());
    run->Dispose();
    EXPECT_EQ(run->Hand(), nullptr);
}

TEST_F(FirstRunCollectionStepsTest, CardStepsOnAGridWithoutCardsFailWhileLoading) {
    // No card: the first cell is the empty slot, and the grid's lookup refuses it.
    MakePage();
    SwitchToPage();
    // With the page fully shown, Load looks for the cell at once, so the exception comes out of
    // Load itself and not out of a later frame.
    RunFor(0.5);
    for (TutorialObject obj :
         {TutorialObject::CharacterItem, TutorialObject::ButtonToArenaInCharacterItem}) {
        EXPECT_THROW(run->Load(obj), std::logic_error);
        EXPECT_FALSE(run->IsReady());
        // Dispose has to work after a failed load as well, because the next object is loaded into
        // the same run.
        run->Dispose();
    }
}

TEST_F(FirstRunCollectionStepsTest, ArenaButtonStepGreysTheOtherButtonsUntilTheArenaTap) {
    AddCard("first");
    MakePage();
    SwitchToPage();
    RunFor(0.5);
    run->Load(TutorialObject::ButtonToArenaInCharacterItem);
    // The panel has not opened yet.
    EXPECT_FALSE(run->IsReady());
    // Opening the panel is what this step waits for. The tap is made while the step is loaded but
    // not ready, so the cell must still react to it.
    TapCell();
    RunFor(0.3);
    ASSERT_TRUE(run->IsReady());
    CharacterItem* cell = FirstCell();
    // Two of the panel's buttons are locked and the arena button is left free, so just one way on
    // remains besides the masks.
    EXPECT_TRUE(cell->GetInfoBtn()->IsLocked());
    EXPECT_TRUE(cell->GetMutationBtn()->IsLocked());
    EXPECT_FALSE(cell->GetToArenaBtn()->IsLocked());
    EXPECT_FALSE(GridScrolls());
    EXPECT_EQ(run->HoleNames(), (Strings{NameOf(cell->TutorialMaskLevelChar()),
                                         NameOf(cell->TutorialMaskAdditionalPanel())}));
    EXPECT_EQ(run->UsableNames(), Strings{NameOf(cell->GetToArenaBtn())});

    run->Show();
    ASSERT_NE(run->Hand(), nullptr);
    EXPECT_TRUE(run->HandOn(cell->TutorialArenaAreaTapRect()));
    // The info button does nothing while greyed out.
    TapPanel("InfoBtn");
    EXPECT_EQ(run->finished, 0);
    TapPanel("ArenaBtn");
    EXPECT_EQ(run->finished, 1);
    // Finishing undoes what getting ready did: the locks come off and the grid scrolls again,
    // before Dispose is called. The card step, in contrast, leaves the grid frozen.
    EXPECT_FALSE(cell->GetInfoBtn()->IsLocked());
    EXPECT_FALSE(cell->GetMutationBtn()->IsLocked());
    EXPECT_TRUE(GridScrolls());
    // The arena tap also does its normal work and opens the arena choice for the card "first".
    EXPECT_EQ(windows.opened, Strings{"ShowSelectArenaTutorialCommon:first"});
    run->Dispose();
    EXPECT_EQ(run->Hand(), nullptr);
}

TEST_F(FirstRunCollectionStepsTest, AbortedArenaButtonStepLeavesTheButtonsGreyedOut) {
    AddCard("first");
    MakePage();
    SwitchToPage();
    RunFor(0.5);
    TapCell();
    RunFor(0.3);
    // The panel already open: ready inside the load.
    run->Load(TutorialObject::ButtonToArenaInCharacterItem);
    ASSERT_TRUE(run->IsReady());
    run->Show();
    // Abort takes the place of the arena tap, so the unlocking that belongs to finishing never
    // runs. Dispose removes the hand but leaves the locks.
    run->step->Abort();
    run->Dispose();
    EXPECT_TRUE(FirstCell()->GetInfoBtn()->IsLocked());
    EXPECT_EQ(run->Hand(), nullptr);
}

}  // namespace
}  // namespace uitest
