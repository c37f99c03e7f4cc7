/*
 * Runs the arena chooser without a tutorial and with each of three tutorial types, and checks
 * which arenas it lists, what a tap sends and when the window closes. The fixture builds the
 * window by Preload, an optional tutorial controller, Load and Show, in that order. Taps invoke
 * the row buttons directly; their effects are read from the battles recorded by the fake game and
 * from the steps and values kept by the fake tutorial. The last test goes through the manager's
 * opener instead, which makes the window itself.
 */
#include "BetsWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/bets/ArenaInfoWindow.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::ArenaItem;
using kestrune::ui::SelectArenaWindow;
using TutorType = kestrune::ui::IArenaTutorial::TutorType;

class SelectArenaWindowTest : public BetsWindowsTest {
protected:
    void SetUp() override {
        BetsWindowsTest::SetUp();
        // A loopback host keeps requests that use this setting on the machine, so the tests need
        // no outside server.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    }

    // The chooser for the first card, shown and through its show animation; `withTutorial`
    // gives it the fake tutorial, as the guided openers do.
    SelectArenaWindow* Open(bool withTutorial = false) {
        window = MakeWindow<SelectArenaWindow>(SelectArenaWindow::TemplateName);
        window->Preload(Card(0), characters.get(), game, uiFactory, nullptr, nullptr,
                        [this] { ++arenaClicks; });
        // This has to come before Load, which makes the rows: whether a controller is present, and
        // of what type, decides which arenas are listed.
        if (withTutorial) window->SetTutorialController(&tutorial);
        window->Load();
        window->Show(nullptr);
        Settle();
        return window;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& item : window->GetArenaItems()) {
            titles.push_back(TextOf(item->gameObject(), "Title"));
        }
        return titles;
    }
    // Invokes the button without a pointer, so a row can be tapped even when it is scrolled out of
    // view. The index must lie within the current list.
    void Tap(std::size_t row) { window->GetArenaItems()[row]->ItemBtn()->onClick().Invoke(); }
    // Looks the window up by its template name and not through the window member, so it also works
    // after a close and for windows that Open did not make.
    bool Shown() const { return GeneralWindowsTest::Shown(SelectArenaWindow::TemplateName) != nullptr; }

    SelectArenaWindow* window = nullptr;
    int arenaClicks = 0;
};

TEST_F(SelectArenaWindowTest, ListsTheEnabledArenasInLibraryOrderWithTheCardsAgeAndTitle) {
    Open();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Pit", "Glade", "Ring", "Crypt"}));
    engine::GameObject* root = window->gameObject();
    EXPECT_EQ(TextOf(root, "Title"), "windows.selectArena.title");
    EXPECT_EQ(TextOf(root, "Card/Age"), "shared.age 7");
    const auto& items = window->GetArenaItems();
    EXPECT_EQ(TextOf(items[0]->gameObject(), "Description"), "Who is stronger?");
    EXPECT_EQ(TextOf(items[1]->gameObject(), "Description"), "");
    EXPECT_EQ(items[0]->ArenaLib()->id, 1);
    EXPECT_TRUE(window->IsReadyForInteraction);
}

TEST_F(SelectArenaWindowTest, ATapSendsTheCardToThatArenaAndClosesTheWindowAtOnce) {
    Open();
    Tap(2);
    ASSERT_EQ(game->battles.size(), 1u);
    EXPECT_EQ(game->battles[0].characterId, "c-1");
    // Row 2 is "Ring", whose id is 4: the battle gets the id of the arena and not the index of its
    // row.
    EXPECT_EQ(game->battles[0].arenaId, 4);
    EXPECT_EQ(arenaClicks, 1);
    // Readiness ends within the tap itself, before any closing frame has run. The window is gone
    // once the animation has settled.
    EXPECT_FALSE(window->IsReadyForInteraction);
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(game->battles.size(), 1u);
}

TEST_F(SelectArenaWindowTest, AnArenaLibraryWithEveryArenaDisabledGivesAnEmptyListThatCanBeClosed) {
    LoadArenas(R"([{"id": 1, "title": "Pit", "type": "Power", "enabled": false}])");
    Open();
    EXPECT_TRUE(window->GetArenaItems().empty());
    window->CloseBtn()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Settle();
    EXPECT_FALSE(Shown());
}

TEST_F(SelectArenaWindowTest, AnArenaWhoseTypeNamesNoKindEndsTheListThere) {
    LoadArenas(R"([{"id": 1, "title": "Pit", "type": "Power", "enabled": true},
                   {"id": 2, "title": "Bad", "type": "Dance", "enabled": true},
                   {"id": 3, "title": "Ring", "type": "Power", "enabled": true}])");
    // Built by hand instead of by Open, because Load is expected to throw and the window is never
    // shown.
    window = MakeWindow<SelectArenaWindow>(SelectArenaWindow::TemplateName);
    window->Preload(Card(0), characters.get(), game, uiFactory, nullptr, nullptr, nullptr);
    EXPECT_THROW(window->Load(), std::invalid_argument);
    // Rows are made one at a time in library order. "Pit" exists when the type of "Bad" throws,
    // and "Ring" is not reached.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Pit"}));
}

TEST_F(SelectArenaWindowTest, TheFirstRunVariantListsThePowerArenasByOrderAndActivatesItsStep) {
    tutorial.type = TutorType::Common;
    // Two filters and a sort apply here. "Glade" is dropped for its type and "Old" for being
    // disabled, although both have order 0. The rest are sorted by order, and equal orders keep
    // their library order: Ring (2), Yard (2), Pit (5).
    LoadArenas(R"([{"id": 1, "title": "Pit", "type": "Power", "enabled": true, "order": 5},
                   {"id": 2, "title": "Glade", "type": "Beauty", "enabled": true, "order": 0},
                   {"id": 4, "title": "Ring", "type": "Power", "enabled": true, "order": 2},
                   {"id": 6, "title": "Yard", "type": "Power", "enabled": true, "order": 2},
                   {"id": 7, "title": "Old", "type": "Power", "enabled": false, "order": 0}])");
    Open(true);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Ring", "Yard", "Pit"}));
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{16});
}

TEST_F(SelectArenaWindowTest, AFirstRunTapSendsTheTutorialCardToATutorialBattle) {
    tutorial.type = TutorType::Common;
    tutorial.character = "c-2";
    Open(true);
    int tutorialTaps = 0;
    auto subscription = window->OnSelectArenaTutorialItemEvent.Subscribe([&] { ++tutorialTaps; });
    Tap(0);
    EXPECT_EQ(tutorialTaps, 1);
    ASSERT_EQ(game->tutorialBattles.size(), 1u);
    EXPECT_EQ(game->tutorialBattles[0].characterId, "c-2");
    // The first row is arena 4 here, while the plain list starts with arena 1: the first-run list
    // goes by the arenas' order field.
    EXPECT_EQ(game->tutorialBattles[0].arenaId, 4);
    EXPECT_TRUE(game->battles.empty());
    EXPECT_EQ(tutorial.selectedArenaId, 4);
    const std::vector<json::Value> logged = EventsNamed("SubTutorialEvent");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["type"].get<std::string>(), "select_arena");
    EXPECT_EQ(logged[0]["counter"].get<int>(), 4);
    Settle();
    EXPECT_FALSE(Shown());
    // The answer comes after the window has gone; the tutorial still takes the battle.
    game->tutorialAnswer("tb-9");
    EXPECT_EQ(tutorial.battleId, "tb-9");
    // The opener's callback is left out in this variant; the tutorial event raised above takes its
    // place.
    EXPECT_EQ(arenaClicks, 0);
}

TEST_F(SelectArenaWindowTest, AFirstRunTapWithoutTheTutorialCardInTheCollectionSendsTheFirstCard) {
    tutorial.type = TutorType::Common;
    tutorial.character = "gone";
    Open(true);
    Tap(0);
    ASSERT_EQ(game->tutorialBattles.size(), 1u);
    EXPECT_EQ(game->tutorialBattles[0].characterId, "c-1");
    // The fallback also replaces the stored id, so the tutorial goes on with the card that was
    // really sent.
    EXPECT_EQ(tutorial.character, "c-1");
}

TEST_F(SelectArenaWindowTest, AFirstRunTapWithoutAStoredCardLogsAnErrorAndKeepsTheWindow) {
    tutorial.type = TutorType::Common;
    Open(true);
    Tap(0);
    EXPECT_TRUE(LoggedError("Character in TutorialData is null"));
    EXPECT_TRUE(game->tutorialBattles.empty());
    // The tap stops before it changes anything: no arena is stored, no battle is sent, and the
    // window stays up.
    EXPECT_EQ(tutorial.selectedArenaId, -1);
    Settle();
    EXPECT_TRUE(Shown());
}

TEST_F(SelectArenaWindowTest, TheFirstRunVariantFollowsTheStepsThatComplete) {
    tutorial.type = TutorType::Common;
    // Step 15 is still playing when the window opens, so step 16 must wait. It is activated when
    // 15 completes, and not at the opening as in the test above.
    tutorial.playingTrigger = 15;
    Open(true);
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.Complete(15);
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{16});
    // The handler left the step event with trigger 15.
    tutorial.Complete(16);
    Settle();
    EXPECT_TRUE(Shown());

    // Opened while step 16 itself plays, the window waits for that step and is closed once it
    // completes, even though another step, 12, completes first.
    tutorial.playingTrigger = 16;
    window->GoBack();
    Settle();
    Open(true);
    tutorial.Complete(12);
    tutorial.Complete(16);
    Settle();
    EXPECT_FALSE(Shown());
}

TEST_F(SelectArenaWindowTest, TheShowMeHowVariantListsEveryArenaAndMovesItsScenarioOn) {
    tutorial.type = TutorType::ShowMeHow;
    // Step 27 is already finished, so step 28 is activated at the opening. This variant does not
    // filter by type, and its tap sends an ordinary battle and calls the opener's callback, as
    // without a tutorial.
    tutorial.lastFinishedTrigger = 27;
    Open(true);
    EXPECT_EQ(Titles().size(), 4u);
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{28});
    Tap(0);
    EXPECT_EQ(game->battles.size(), 1u);
    EXPECT_EQ(arenaClicks, 1);
}

TEST_F(SelectArenaWindowTest, TheShowMeHowVariantWaitsForTheStepThatPlays) {
    tutorial.type = TutorType::ShowMeHow;
    tutorial.playingTrigger = 27;
    Open(true);
    EXPECT_TRUE(tutorial.activated.empty());
    // Completing a step other than the awaited one neither activates 28 nor ends the waiting. The
    // second completion of 27 below must not activate 28 again.
    tutorial.Complete(3);
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.Complete(27);
    tutorial.Complete(27);
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{28});
}

TEST_F(SelectArenaWindowTest, ATutorialOfTypeNoneLeavesTheListEmpty) {
    // A controller of type None is not the same as no controller: without one the full list
    // appears, with this one no row is made.
    tutorial.type = TutorType::None;
    Open(true);
    EXPECT_TRUE(window->GetArenaItems().empty());
    EXPECT_TRUE(tutorial.activated.empty());
}

TEST_F(SelectArenaWindowTest, ARowIsScrolledIntoViewOnlyWhenItSticksOut) {
    LoadArenas(R"([{"id": 1, "title": "A", "type": "Power", "enabled": true},
                   {"id": 2, "title": "B", "type": "Power", "enabled": true},
                   {"id": 3, "title": "C", "type": "Power", "enabled": true},
                   {"id": 4, "title": "D", "type": "Power", "enabled": true},
                   {"id": 5, "title": "E", "type": "Power", "enabled": true},
                   {"id": 6, "title": "F", "type": "Power", "enabled": true}])");
    Open();
    engine::ScrollRect* scroll = window->ScrollRect();
    // If all rows fitted the viewport, nothing could stick out and the checks below would prove
    // nothing.
    ASSERT_GT(scroll->content()->rect().height, scroll->viewRect()->rect().height);
    scroll->SetVerticalNormalizedPosition(1.0f);
    RunFrames(1);
    const ArenaItem& first = *window->GetArenaItems().front();
    window->CheckViewArenaItem(first);
    // Position 1 is the top, where the first row is fully in view, so the call must leave the
    // scroll alone.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    const ArenaItem& last = *window->GetArenaItems().back();
    window->CheckViewArenaItem(last);
    // The list moves down for the last row but stops short of the very bottom, hence the strict
    // bounds on both sides.
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);

    struct Case {
        const char* name;
        float rowY;
        float expected;
    };
    const float height = scroll->content()->rect().height;
    // Three content heights put the row far outside the list in either direction, so the wanted
    // position has to be limited to the range from 0 to 1. Starting at 0.5 makes a move either way
    // visible.
    for (const Case& c : {Case{"far above", 3.0f * height, 1.0f},
                          Case{"far below", -3.0f * height, 0.0f}}) {
        SCOPED_TRACE(c.name);
        scroll->SetVerticalNormalizedPosition(0.5f);
        engine::RectTransform* row = first.ContentRectTransform();
        row->SetAnchoredPosition({row->anchoredPosition().x, c.rowY});
        window->CheckViewArenaItem(first);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4f);
    }
}

TEST_F(SelectArenaWindowTest, TheInfoButtonOpensTheArenaExplanation) {
    Open();
    window->InfoBtn()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    RunFrames(1);
    Settle();
    // The qualified name is needed because the fixture's own Shown, which takes no argument, hides
    // the one that takes a template name.
    engine::GameObject* info = GeneralWindowsTest::Shown(kestrune::ui::ArenaInfoWindow::TemplateName);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TextOf(info, "Title"), "windows.arenaInfo.title");
    EXPECT_EQ(TextOf(info, "Arena/Description"), "windows.arenaInfo.arenaDesc");
    EXPECT_EQ(TextOf(info, "Like/Description"), "windows.arenaInfo.likeDesc");
    EXPECT_EQ(TextOf(info, "Win/Description"), "windows.arenaInfo.winDesc");
    EXPECT_EQ(TextOf(info, "TapText"), "windows.tapText");
}

TEST_F(SelectArenaWindowTest, TheOpenerShowsTheChooserFromItsTemplate) {
    int clicks = 0;
    manager->ShowSelectArena(Card(0), characters.get(), [&] { ++clicks; });
    RunFrames(1);
    Settle();
    // The opener made this window, so the window member is still null and the instance has to be
    // fetched from the scene.
    auto* shown = ShownWindow<SelectArenaWindow>(SelectArenaWindow::TemplateName);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetArenaItems().size(), 4u);
    // Without a game controller the tap only closes the window.
    shown->GetArenaItems()[0]->ItemBtn()->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    Settle();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace uitest
