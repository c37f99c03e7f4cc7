/*
 * Checks the dungeon leagues window: the state, art, progress, drops and timer of its cards, what
 * a tap does, and how the window moves a guided scenario on. The library, fixed clock, scripted
 * requests and screens come from DungeonMapTest. A test that needs progress calls SetProgress
 * before Open, then uses Settle or RunFrames to let the window act on a tap, an answer or a clock
 * step. No server answers by itself: a test runs the callback kept in requests->start, or leaves
 * it alone to play a failed request.
 */
#include "DungeonMapScene.h"

#include "content/library/BossLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/DungeonStartResponse.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/BossItem.h"
#include "ui/dungeons/DungeonLeaguesWindow.h"
#include "ui/dungeons/LeagueItem.h"
#include "ui/rewards/UiDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::DungeonLeaguesWindow;
using kestrune::ui::LeagueItem;
using State = LeagueItem::State;

class DungeonLeaguesWindowTest : public DungeonMapTest {
protected:
    // The tutorial is set before the window is shown, so a trigger activated during opening
    // already reaches it. The default null is written too, which clears one left by an earlier
    // call.
    DungeonLeaguesWindow* Open(kestrune::ui::IDungeonTutorial* withTutorial = nullptr) {
        manager->Services().dungeonTutorial = withTutorial;
        manager->ShowDungeonLeagues(dungeons.get(), screens.get());
        Settle();
        return ShownWindow<DungeonLeaguesWindow>("DungeonLeagues");
    }
    // Path is relative to the card, such as "Progress/Label". The lookup is used unchecked, so the
    // child and its Text component must exist.
    static std::string Text(engine::GameObject& card, const std::string& path) {
        auto* text = card.transform()->Find(path)->gameObject()->GetComponent<engine::Text>();
        return text->text();
    }
    static bool Active(engine::GameObject& card, const std::string& path) {
        return card.transform()->Find(path)->gameObject()->activeSelf();
    }
    static std::string SpriteOf(engine::GameObject& card, const std::string& path) {
        auto* image = card.transform()->Find(path)->gameObject()->GetComponent<engine::Image>();
        return image->sprite() ? image->sprite()->name() : std::string();
    }
};

TEST_F(DungeonLeaguesWindowTest, ListsEveryLeagueWithItsStateProgressRewardAndTimer) {
    // League 1 finished, league 2 started an hour ago with two bosses reached.
    SetProgress(R"([{"id": 1, "startStamp": 1766990000, "mainDropComplete": true,
                     "bossData": [{"index": 0, "bossDropComplete": true},
                                  {"index": 1, "bossDropComplete": true},
                                  {"index": 2, "bossDropComplete": true}]},
                    {"id": 2, "startStamp": 1766996400,
                     "bossData": [{"index": 0, "bossDropComplete": true},
                                  {"index": 1, "bossDropComplete": false}]}])");
    DungeonLeaguesWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextAt(Path("DungeonLeagues", "Title")), "dungeons.leaguesWindow.title");
    const auto& items = window->Items();
    ASSERT_EQ(items.size(), 6u) << "every league of the library, in library order";

    struct Expected {
        std::int32_t id;
        State state;
        bool progressShown;
        // Leagues 5 and 6 have no card art in the game UI.
        const char* image;
        // The expected borders repeat after four leagues: league 5 has (5 - 1) % 4 + 1 = 1 and
        // league 6 has 2.
        const char* border;
    };
    const std::vector<Expected> expected = {
        {1, State::Complete, true, "league_image_1", "league_border_1"},
        {2, State::Available, true, "league_image_2", "league_border_2"},
        {3, State::Disabled, false, "league_image_3", "league_border_3"},
        {4, State::Disabled, false, "league_image_4", "league_border_4"},
        {5, State::Disabled, false, "", "league_border_1"},
        {6, State::Disabled, false, "", "league_border_2"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("league " + std::to_string(expected[i].id));
        LeagueItem& item = *items[i];
        engine::GameObject& card = *item.gameObject();
        EXPECT_EQ(item.DungeonId(), expected[i].id);
        EXPECT_EQ(item.CurrentState(), expected[i].state);
        EXPECT_EQ(item.IsAvailable(), expected[i].state == State::Available);
        EXPECT_EQ(item.Button()->IsLocked(), expected[i].state != State::Available);
        EXPECT_EQ(Active(card, "Complete"), expected[i].state == State::Complete);
        EXPECT_EQ(Active(card, "Disabled"), expected[i].state == State::Disabled);
        EXPECT_EQ(Active(card, "Progress"), expected[i].progressShown);
        EXPECT_EQ(SpriteOf(card, "Image"), expected[i].image);
        EXPECT_EQ(SpriteOf(card, "Border"), expected[i].border);
    }
    EXPECT_EQ(window->CurrentLeagueItem(), items[1].get());

    engine::GameObject& first = *items[0]->gameObject();
    EXPECT_EQ(Text(first, "Progress/Label"), "3/3");
    EXPECT_FALSE(Active(first, "Timer")) << "a finished league has no timer";
    // These are league 1's finalDrop entries in library order, 50 of currency1 and 10 energy; the
    // bosses' winDrop entries are not shown here.
    ASSERT_EQ(items[0]->DropItems().size(), 2u);
    EXPECT_EQ(Text(*items[0]->DropItems()[0]->gameObject(), "Count"), "50");
    EXPECT_EQ(Text(*items[0]->DropItems()[1]->gameObject(), "Count"), "10");

    engine::GameObject& second = *items[1]->gameObject();
    // The label counts bossData records, not finished bosses: league 2 has two records, the second
    // with bossDropComplete false, out of five bosses. The slider shows the same share, 2 / 5 =
    // 0.4.
    EXPECT_EQ(Text(second, "Progress/Label"), "2/5");
    EXPECT_FLOAT_EQ(second.transform()
                        ->Find("Progress/Slider")
                        ->gameObject()
                        ->GetComponent<engine::Slider>()
                        ->value(),
                    0.4f);
    ASSERT_TRUE(Active(second, "Timer"));
    // With position 0, rfind returns 0 only when the text starts with the prefix. The time after
    // it is left unchecked; one hour of the 72 has passed.
    EXPECT_EQ(Text(second, "Timer").rfind("dungeons.leaguesWindow.itemTimeLeft ", 0), 0u)
        << Text(second, "Timer");

    EXPECT_FALSE(Active(*items[2]->gameObject(), "Timer")) << "not started, no end date";
    // League 4 is just as disabled as league 3, but its library record has an endDate, so its card
    // shows that day.
    EXPECT_EQ(Text(*items[3]->gameObject(), "Timer"),
              "dungeons.leaguesWindow.itemTimeEndAt 2026-03-01");

    std::vector<std::string> statuses;
    for (const auto& [name, context] : events) {
        // Other events may be recorded too, so they are filtered out. Comparing the whole list
        // proves that "open" is reported exactly once.
        if (name == "BattleArenaEvent") statuses.push_back(context["status"].get<std::string>());
    }
    EXPECT_EQ(statuses, std::vector<std::string>{"open"});
}

// Without SetProgress the controller gets no records. League 1 has previousDungeon 0 and so is
// open; each later league waits for the one before it, which is unfinished.
TEST_F(DungeonLeaguesWindowTest, WithNoLeagueStartedOnlyTheFirstIsAvailable) {
    DungeonLeaguesWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const auto& items = window->Items();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0]->CurrentState(), State::Available);
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->CurrentState(), State::Disabled) << "league " << i + 1;
    }
    EXPECT_EQ(window->CurrentLeagueItem(), items[0].get());
    EXPECT_EQ(Text(*items[0]->gameObject(), "Progress/Label"), "0/3");
}

// League 1 lasts 72 hours, 259200 seconds, so it ends at 1766740802 + 259200 = 1767000002, which
// is kNow + 2.
TEST_F(DungeonLeaguesWindowTest, AStartedLeagueWhoseTimeRunsOutTurnsDisabledWhileShown) {
    // Two seconds of the 72 hours left.
    SetProgress(R"([{"id": 1, "startStamp": 1766740802, "bossData": []}])");
    DungeonLeaguesWindow* window = Open();
    ASSERT_NE(window, nullptr);
    LeagueItem& item = *window->Items()[0];
    ASSERT_EQ(item.CurrentState(), State::Available);
    EXPECT_EQ(Text(*item.gameObject(), "Timer").rfind("dungeons.leaguesWindow.itemTimeLeft", 0),
              0u);

    // The fixed clock moves only when told to, and the card needs a frame to notice. The advance
    // lands exactly on the end, so zero seconds left must already count as over.
    clock->Advance(std::chrono::seconds{2});
    RunFrames(1);
    EXPECT_EQ(Text(*item.gameObject(), "Timer"), "dungeons.leaguesWindow.itemTimeEnd");
    EXPECT_EQ(item.CurrentState(), State::Disabled);
    EXPECT_TRUE(item.Button()->IsLocked());
    EXPECT_EQ(window->CurrentLeagueItem(), nullptr) << "no league left to enter";
}

TEST_F(DungeonLeaguesWindowTest, ATapStartsANewLeagueThenEntersItsMap) {
    DungeonLeaguesWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Click(Path("DungeonLeagues", "Leagues/Viewport/Content/LeagueItem(Clone)/Btn")));
    Settle();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"dungeon.start:1"});
    EXPECT_NE(Shown("DungeonLeagues"), nullptr) << "it waits for the answer";
    EXPECT_EQ(screens->CurrentScreen(), nullptr);

    // Plays the server's answer by running the callback that DungeonStart stored. Until this call
    // the window stays open and no screen is current.
    requests->start(json::FromJson<kestrune::DungeonStartResponse>(
        R"({"dungeons": [{"id": 1, "startStamp": 1767000000, "bossData": []}]})"));
    Settle();
    Settle();
    EXPECT_EQ(screens->CurrentScreenType(), kestrune::ui::ScreenType::Dungeon);
    EXPECT_EQ(screens->CurrentScreen(), Map());
    EXPECT_EQ(Shown("DungeonLeagues"), nullptr);
    ASSERT_NE(Map()->CurrentBossItem(), nullptr) << "the map of league 1 with its first boss";
    EXPECT_EQ(Map()->CurrentBossItem()->Data()->id, 7);
    ASSERT_NE(dungeons->GetDungeonInfo(1), nullptr);
}

TEST_F(DungeonLeaguesWindowTest, AStartedLeagueIsEnteredWithoutAskingTheServer) {
    SetProgress(R"([{"id": 1, "startStamp": 1767000000, "bossData": []}])");
    DungeonLeaguesWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The card is available here as in the test above; the record from SetProgress is what makes
    // the tap skip dungeon.start.
    window->Items()[0]->OnClick();
    Settle();
    Settle();
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_EQ(screens->CurrentScreenType(), kestrune::ui::ScreenType::Dungeon);
    EXPECT_EQ(Shown("DungeonLeagues"), nullptr);
}

TEST_F(DungeonLeaguesWindowTest, AFailedStartLeavesEverythingAsItWas) {
    DungeonLeaguesWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // DungeonStart records the call and keeps its callback, which this test never runs. The league
    // must stay available and the window must still close.
    window->Items()[0]->OnClick();
    Settle();
    Settle();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"dungeon.start:1"});
    EXPECT_NE(Shown("DungeonLeagues"), nullptr);
    EXPECT_EQ(screens->CurrentScreen(), nullptr);
    EXPECT_EQ(window->Items()[0]->CurrentState(), State::Available);

    ASSERT_TRUE(Click(Path("DungeonLeagues", "CloseBtn")));
    Settle();
    EXPECT_EQ(Shown("DungeonLeagues"), nullptr);
}

TEST_F(DungeonLeaguesWindowTest, TheGuidedScenarioMovesOnToTheLeagueStep) {
    // Both trigger fields use 0 for none. Both lists hold everything activated so far, so
    // afterStep32 includes what atOpen already had.
    struct Case {
        const char* name;
        std::int32_t playing;
        std::int32_t lastFinished;
        std::vector<std::int32_t> atOpen;
        std::vector<std::int32_t> afterStep32;
    };
    // Trigger 33 follows at once if nothing plays and 32 finished last, or later if 32 was playing
    // when the window opened. In the last two cases neither holds, so even a later completion of
    // 32 activates nothing.
    const std::vector<Case> cases = {{"after the dungeon-button step", 0, 32, {33}, {33}},
                                     {"while the dungeon-button step ends", 32, 0, {}, {33}},
                                     {"after another step", 0, 31, {}, {}},
                                     {"while another step plays", 25, 32, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDungeonTutorial guide;
        guide.playingTrigger = c.playing;
        guide.lastFinishedTrigger = c.lastFinished;
        DungeonLeaguesWindow* window = Open(&guide);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsReadyForInteraction());
        EXPECT_EQ(guide.activated, c.atOpen);
        // The event carries step ids, and the fake subtracts 100 to get triggers: 131 gives 31 and
        // must be ignored, 132 gives 32. The repeated 132 checks that 33 is not activated twice.
        guide.stepCompleted.Raise(131);
        guide.stepCompleted.Raise(132);
        guide.stepCompleted.Raise(132);
        EXPECT_EQ(guide.activated, c.afterStep32) << "once, for the step of trigger 32 only";
        window->Hide(nullptr);
        // Readiness ends with the Hide call itself, before Settle lets the closing finish. The
        // next pass opens a new window with its own guide.
        EXPECT_FALSE(window->IsReadyForInteraction());
        Settle();
        ASSERT_EQ(Shown("DungeonLeagues"), nullptr);
    }
}

}  // namespace
}  // namespace uitest
