/*
 * Opens the dungeon windows through the windows manager and checks their texts, their reward rows
 * and when their callbacks run. The usual course is to show a window, let it settle, read its
 * texts by object path, click in it and settle again, because closing is animated and takes
 * frames. The texts come from one small library document that SetUp loads into the locale, the
 * elements and the bosses; locale entries hold their own key path, so a text taken from the wrong
 * key shows up. The recovery test also replaces the system clock, to count time down by hand.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/drops/DropData.h"
#include "content/drops/Drops.h"
#include "content/library/BossLibrary.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Transform.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "ui/dungeons/DungeonBossInfoWindow.h"
#include "ui/dungeons/DungeonCancelAlertWindow.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonInfoWindow.h"
#include "ui/dungeons/DungeonLoseWindow.h"
#include "ui/dungeons/DungeonRecoveryWindow.h"
#include "ui/dungeons/IDungeonRequests.h"

#include <chrono>
#include <memory>
#include "ui/dungeons/DungeonWinWindow.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

// The elements listed out of id order; the locale texts are their own keys.
constexpr const char* kLibrary = R"({
    "locale": {"windows": {"tapText": "windows.tapText"},
                              "dungeons": {"infoWindow": {"bubbleText": "dungeons.infoWindow.bubbleText"},
                            "cancelWindow": {"title": "dungeons.cancelWindow.title",
                                             "description": "dungeons.cancelWindow.description",
                                             "okBtn": "dungeons.cancelWindow.okBtn"},
                            "winWindow": {"title": "dungeons.winWindow.title"},
                            "loseWindow": {"title": "dungeons.loseWindow.title",
                                           "description": "dungeons.loseWindow.description",
                                           "replayBtn": "dungeons.loseWindow.replayBtn"},
                            "recoveryWindow": {"title": "dungeons.recoveryWindow.title",
                                               "description": "dungeons.recoveryWindow.description",
                                               "okBtn": "dungeons.recoveryWindow.okBtn"},
                            "battle": {"itemResting": "dungeons.battle.itemResting"},
                            "replayConfirmWindow": {
                                "title": "dungeons.replayConfirmWindow.title",
                                "description": "dungeons.replayConfirmWindow.description",
                                "okBtn": "dungeons.replayConfirmWindow.okBtn"}}},
    "dungeonElement": [{"id": 3, "title": "Domination"}, {"id": 1, "title": "Temptation"},
                       {"id": 4, "title": "Submission"}, {"id": 2, "title": "Intrigue"}],
    "boss": [{"id": 7, "title": "The Gravekeeper", "description": "Guards the way.", "hp": 10,
              "attacks": [{"power": 1, "element": 1}]}]})";

class DungeonWindowsTest : public GeneralWindowsTest {
protected:
    // The base class goes first; its locale is then filled from the same parsed document as the
    // elements and bosses.
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        elements.Load(document);
        bosses.Load(document);
    }

    kestrune::DungeonElementLibrary elements;
    kestrune::BossLibrary bosses;
    // Names pushed by the window callbacks, in the order they ran. Nothing clears it within a
    // test, so later checks expect the earlier entries too.
    std::vector<std::string> calls;
};

// The library lists the ids as 3, 1, 4, 2, so the rows match the expected titles only if they are
// sorted: Element1 is id 1, Temptation, and Element4 is id 4, Submission.
TEST_F(DungeonWindowsTest, InfoListsTheElementsInIdOrderAndClosesOnATap) {
    manager->ShowDungeonInfo([this] { calls.push_back("closed"); });
    Settle();
    ASSERT_NE(Shown("DungeonInfo"), nullptr);
    EXPECT_EQ(TextAt(Path("DungeonInfo", "TapText")), "windows.tapText");
    EXPECT_EQ(TextAt(Path("DungeonInfo", "Bubble/Text")), "dungeons.infoWindow.bubbleText");
    const std::vector<std::string> expected{"Temptation", "Intrigue", "Domination", "Submission"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(TextAt(Path("DungeonInfo", "Element" + std::to_string(i) + "/Title")),
                  expected[i - 1]);
    ASSERT_TRUE(Click(Path("DungeonInfo", "Tap")));
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_EQ(Shown("DungeonInfo"), nullptr);
}

// Shown three times: closed by the ok button, by the close button, and with no callbacks at all.
// Each button must run its own callback, and the first round checks that this waits for the hide
// animation.
TEST_F(DungeonWindowsTest, CancelAlertRunsItsCallbackOnceItHasGone) {
    manager->ShowDungeonCancelAlert([this] { calls.push_back("ok"); },
                                    [this] { calls.push_back("close"); });
    Settle();
    ASSERT_NE(Shown("DungeonCancelAlert"), nullptr);
    EXPECT_EQ(TextAt(Path("DungeonCancelAlert", "Title")), "dungeons.cancelWindow.title");
    EXPECT_EQ(TextAt(Path("DungeonCancelAlert", "Description")),
              "dungeons.cancelWindow.description");
    EXPECT_EQ(TextAt(Path("DungeonCancelAlert", "OkBtn")), "dungeons.cancelWindow.okBtn");
    ASSERT_TRUE(Click(Path("DungeonCancelAlert", "OkBtn")));
    // Two frames are fewer than the hide animation takes, so a callback run straight from the
    // click would already be in the list.
    RunFrames(2);
    EXPECT_TRUE(calls.empty()) << "not before the hide animation has ended";
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(Shown("DungeonCancelAlert"), nullptr);

    manager->ShowDungeonCancelAlert(nullptr, [this] { calls.push_back("close"); });
    Settle();
    ASSERT_TRUE(Click(Path("DungeonCancelAlert", "CloseBtn")));
    Settle();
    // The first entry is left from the round before; the close button has added just its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "close"}));

    manager->ShowDungeonCancelAlert(nullptr, nullptr);
    Settle();
    ASSERT_TRUE(Click(Path("DungeonCancelAlert", "OkBtn")));
    Settle();
    EXPECT_EQ(Shown("DungeonCancelAlert"), nullptr) << "no callback is fine";
}

TEST_F(DungeonWindowsTest, BossInfoShowsTheBossAndClosesOnATap) {
    manager->ShowDungeonBossInfo(7, [this] { calls.push_back("closed"); });
    Settle();
    ASSERT_NE(Shown("DungeonBossInfo"), nullptr);
    EXPECT_EQ(TextAt(Path("DungeonBossInfo", "Title")), "The Gravekeeper");
    EXPECT_EQ(TextAt(Path("DungeonBossInfo", "Description")), "Guards the way.");
    EXPECT_EQ(TextAt(Path("DungeonBossInfo", "TapText")), "windows.tapText");
    ASSERT_TRUE(Click(Path("DungeonBossInfo", "Tap")));
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});

    // No boss has the id 99. The window still opens, and its title must be empty and not the one
    // shown for boss 7 before.
    manager->ShowDungeonBossInfo(99, nullptr);
    Settle();
    ASSERT_NE(Shown("DungeonBossInfo"), nullptr) << "an unknown boss leaves the texts empty";
    EXPECT_EQ(TextAt(Path("DungeonBossInfo", "Title")), "");
}

// Currency and energy share one row: the drops of 100 currency2 and 5 energy make two children
// under Rewards/Currency, while Rewards/Cards stays empty.
TEST_F(DungeonWindowsTest, WinShowsTheRewardsInTheirRowsAndClosesOnceOnATap) {
    kestrune::Drops drops;
    drops.AddToDrops(
        json::FromJson<kestrune::DropData>(R"({"id": 2, "data": {"currency2": 100}})"));
    drops.AddToDrops(json::FromJson<kestrune::DropData>(R"({"id": 3, "data": {"energy": 5}})"));
    int closed = 0;
    manager->ShowDungeonWin([&closed] { ++closed; }, drops);
    Settle();
    engine::GameObject* window = Shown("DungeonWin");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextAt(Path("DungeonWin", "Title/Text")), "dungeons.winWindow.title");
    EXPECT_EQ(TextAt(Path("DungeonWin", "TapText")), "windows.tapText");
    EXPECT_EQ(window->transform()->Find("Rewards/Currency")->childCount(), 2);
    EXPECT_EQ(window->transform()->Find("Rewards/Cards")->childCount(), 0);

    // Both clicks land before a frame has run, so the window is still there for the second one; it
    // must not report the closing twice.
    ASSERT_TRUE(Click(Path("DungeonWin", "Tap")));
    ASSERT_TRUE(Click(Path("DungeonWin", "Tap")));
    // The second Settle leaves time for a late extra callback, which would raise the count to 2.
    Settle();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown("DungeonWin"), nullptr);
}

// The replay button does not replay by itself but opens a confirmation. Closing that confirmation
// must leave the lose window open and its tap working, with neither callback run on the way.
TEST_F(DungeonWindowsTest, LoseOffersTheReplayAndStaysUsableAfterACancelledConfirmation) {
    int closed = 0;
    int replays = 0;
    manager->ShowDungeonLose(
        nullptr, 1, 7, [&closed] { ++closed; }, [&replays] { ++replays; }, kestrune::Drops());
    Settle();
    engine::GameObject* window = Shown("DungeonLose");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextAt(Path("DungeonLose", "Title/Text")), "dungeons.loseWindow.title");
    EXPECT_EQ(TextAt(Path("DungeonLose", "Description")), "dungeons.loseWindow.description");
    EXPECT_EQ(TextAt(Path("DungeonLose", "TapText")), "windows.tapText");
    EXPECT_EQ(TextAt(Path("DungeonLose", "ReplayBtn/Graphic/Text")),
              "dungeons.loseWindow.replayBtn");
    EXPECT_EQ(window->transform()->Find("Rewards/Currency")->childCount(), 0) << "no drops";

    ASSERT_TRUE(Click(Path("DungeonLose", "ReplayBtn")));
    Settle();
    ASSERT_NE(Shown("DungeonReplayConfirm"), nullptr);
    EXPECT_EQ(TextAt(Path("DungeonReplayConfirm", "Title")), "dungeons.replayConfirmWindow.title");
    ASSERT_TRUE(Click(Path("DungeonReplayConfirm", "CloseBtn")));
    Settle();
    EXPECT_EQ(Shown("DungeonReplayConfirm"), nullptr);
    EXPECT_EQ(replays, 0);

    // Usable again: a tap closes it, once.
    ASSERT_TRUE(Click(Path("DungeonLose", "Tap")));
    Settle();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown("DungeonLose"), nullptr);
}

// Nothing is asked of the server.
class SilentDungeonRequests final : public kestrune::ui::IDungeonRequests {
public:
    // Callbacks are dropped without being called, here and in the methods below, so the controller
    // receives neither an answer nor a failure.
    void DungeonGet(std::int32_t, Callback<kestrune::DungeonGetResponse>) override {}
    void DungeonStart(std::int32_t, Callback<kestrune::DungeonStartResponse>) override {}
    void DungeonProcessBoss(std::int32_t, std::int32_t, const std::vector<std::string>&,
                            std::int32_t, Callback<kestrune::DungeonProcessBossResponse>,
                            Failed) override {}
    void DungeonHackDefeatBoss(std::int32_t, std::int32_t,
                               Callback<kestrune::DungeonProcessBossResponse>, Failed) override {}
    void DungeonComplete(std::int32_t, Callback<kestrune::DungeonCompleteResponse>,
                         Failed) override {}
    void CharGetModificatorCount(const std::string&,
                                 Callback<kestrune::CharGetModificatorCountResponse>) override {}
};

// Uses a clock that stands still until Advance is called, so the timer texts are exact. The rest
// ends 2400 seconds after the start: 40 minutes, shown as 00:40:00.
TEST_F(DungeonWindowsTest, RecoveryCountsTheRestDownOnTheDeviceClock) {
    constexpr std::int64_t kNow = 1'700'000'000;
    auto clock = std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}});
    // The source is set through a static call and is not tied to this test, hence the Reset at the
    // end; later tests would otherwise read this frozen time.
    engine::SystemClock::SetSource(clock);
    auto characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    auto dungeon = std::make_shared<kestrune::ui::DungeonController>(
        player, characters, std::make_shared<SilentDungeonRequests>());
    kestrune::CharactersData::Character card;
    // Has to match the id of the entry in the local data below, which holds the end of this
    // character's rest.
    card.Id = "c-1";
    card.Level = 2;
    card.Age = 30;
    // The end of the rest is a Unix time in seconds, narrowed to 32 bits; 1,700,002,400 is still
    // below the limit of 2,147,483,647.
    player->LocalData().Dungeon.Characters.push_back(
        {"c-1", static_cast<std::int32_t>(kNow + 2400)});

    // The window receives a plain pointer while the shared pointer stays in the test, so the
    // controller has to outlive the window.
    manager->ShowDungeonRecovery(nullptr, dungeon.get(), card, 1, nullptr);
    Settle();
    ASSERT_NE(Shown("DungeonRecovery"), nullptr);
    EXPECT_EQ(TextAt(Path("DungeonRecovery", "Title")), "dungeons.recoveryWindow.title");
    EXPECT_EQ(TextAt(Path("DungeonRecovery", "TimerDescription")), "dungeons.battle.itemResting");
    EXPECT_EQ(TextAt(Path("DungeonRecovery", "Timer")), "00:40:00");
    // A frame follows each advance, since the window refreshes its text as frames run. One second
    // leaves 2399, or 39 minutes and 59 seconds.
    clock->Advance(std::chrono::seconds{1});
    RunFrames(1);
    EXPECT_EQ(TextAt(Path("DungeonRecovery", "Timer")), "00:39:59");
    // In all 3001 seconds have passed, 601 more than the rest lasts; the text stops at zero and
    // does not turn negative.
    clock->Advance(std::chrono::seconds{3000});
    RunFrames(1);
    EXPECT_EQ(TextAt(Path("DungeonRecovery", "Timer")), "00:00:00");
    EXPECT_NE(Shown("DungeonRecovery"), nullptr) << "it does not close by itself";

    ASSERT_TRUE(Click(Path("DungeonRecovery", "CloseBtn")));
    Settle();
    EXPECT_EQ(Shown("DungeonRecovery"), nullptr);
    engine::SystemClock::Reset();
}

}  // namespace
}  // namespace uitest
