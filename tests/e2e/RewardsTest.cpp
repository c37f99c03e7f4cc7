// The real client process against the real development server process: the rewards a session
// presents at its start (an administrator's reward, what was dropped while the player was away,
// level-ups) through their windows and the chest reward window, every way out of each window,
// checked through the UI dump at quit, the server's record and its request log.

#include "SessionTest.h"

#include "DevServerClient.h"
#include "PlayerStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kestrune::e2e {
namespace {

json::Value Drop(int id, const char* key, std::int64_t amount) {
    return {{"id", id}, {"data", {{key, amount}}}};
}

// A waiting event of the fixtures, granted as the player is made.
json::Value StartEvent(const char* id, int type, json::Value grant) {
    return {{"id", id},
            {"type", type},
            {"level", 0},
            {"cards", json::Value::array()},
            {"targetId", ""},
            {"winner", ""},
            {"grant", std::move(grant)},
            {"progress", 0},
            {"battleType", ""},
            {"arenaId", 0},
            {"arenaQuestionIndex", 0}};
}

constexpr int BetWinner = 8;

std::int64_t Currency(const json::Value& record, const char* id) {
    return record["currency"][id].get<std::int64_t>();
}

class RewardsTest : public SessionTest {
protected:
    // Runs `action` on another thread once the server has logged `method` (while the client
    // runs); joined by the returned guard.
    std::jthread When(std::string method, std::function<void()> action) {
        return std::jthread(
            [this, method = std::move(method), action = std::move(action)](std::stop_token stop) {
                while (!stop.stop_requested()) {
                    if (Count(method) > 0) {
                        action();
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
    }

    std::atomic<bool> granted = false;

    // The HUD's counters show the server's record of the player.
    void ExpectCountersShowTheRecord(const std::string& dump) {
        const json::Value stored = StoredPlayer();
        ASSERT_TRUE(stored.is_object());
        EXPECT_EQ(Counter(dump, "Currency1Panel"), std::to_string(Currency(stored, "currency1")));
        EXPECT_EQ(Counter(dump, "Currency2Panel"), std::to_string(Currency(stored, "currency2")));
        EXPECT_EQ(Counter(dump, "EnergyPanel").substr(0, Counter(dump, "EnergyPanel").find('/')),
                  std::to_string(stored["energy"]["current"].get<std::int64_t>()));
        EXPECT_EQ(TextOf(dump, "GameParent/Game/ProfilePanel/Button/Level"),
                  std::to_string(stored["level"].get<std::int64_t>()));
    }
};

// ---- The administrator's reward ---------------------------------------------------------------

constexpr const char* AdminWindow = R"(
wait-active App/Canvas/AdminReward 30
# past the window's show animation
wait 1
)";

// The new player's waiting reward of the fixtures: its notice shows the reward's title and text
// with the open button; the reward is taken on the server at the start, once: the next start
// shows no notice and takes nothing.
TEST_F(RewardsTest, AdminRewardNoticeShowsOnceAndTheRewardIsTakenOnce) {
    UseServerFixtures([](json::Value& fixtures) { fixtures["events"] = json::Value::array(); });
    const auto first = RunClient("first", std::string(FirstRun) + AdminWindow);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(TextOf(first.out, "AdminReward/Title"), "Welcome to Ravelmoor") << first.out;
    EXPECT_EQ(TextOf(first.out, "AdminReward/Description"), "A purse of crystals to start with.");
    EXPECT_TRUE(Shows(first.out, "AdminReward/OpenBtn")) << first.out;
    EXPECT_FALSE(TextOf(first.out, "AdminReward/OpenBtn/Graphic/Text").empty()) << first.out;
    EXPECT_EQ(Count("takeRewards"), 1u);
    EXPECT_EQ(Currency(StoredPlayer(), "currency1"), 10 + 50);
    ExpectCountersShowTheRecord(first.out);

    const auto again = RunClient("again", R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 3
)");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(Shows(again.out, "AdminReward")) << again.out;
    EXPECT_EQ(Count("takeRewards"), 1u);
    EXPECT_EQ(Currency(StoredPlayer(), "currency1"), 10 + 50);
    ExpectCountersShowTheRecord(again.out);
}

// The notice's ways out: the open button leads into the chest reward window; the back key closes
// it without the chest.
struct NoticeCase {
    const char* name;
    const char* script;
    bool chestOpens;
};

class AdminRewardNoticeTest : public RewardsTest,
                              public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(AdminRewardNoticeTest, LeavesTheNoticeItsWay) {
    const NoticeCase& c = GetParam();
    UseServerFixtures([](json::Value& fixtures) { fixtures["events"] = json::Value::array(); });
    const auto run = RunClient(c.name, std::string(FirstRun) + AdminWindow + c.script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Shows(run.out, "AdminReward")) << run.out;
    EXPECT_EQ(Shows(run.out, "ChestReward"), c.chestOpens) << run.out;
    EXPECT_EQ(Count("takeRewards"), 1u);
    ExpectCountersShowTheRecord(run.out);
}

INSTANTIATE_TEST_SUITE_P(Session, AdminRewardNoticeTest,
                         ::testing::Values(NoticeCase{"OpenNow", R"(
click App/Canvas/AdminReward/OpenBtn
wait-active App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
)",
                                                      true},
                                           NoticeCase{"BackKey", R"(
key Escape
wait 2
)",
                                                      false}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) {
                             return info.param.name;
                         });

// The chest reward window of a reward of three kinds (the administrator's chest has no box):
// each reward is revealed on its own and waits for a tap, then the summary shows all three and
// waits for a tap; skip goes straight to the summary; the back key closes the window at once.
// However it is left, it closes, the session goes on and the counters show the server's record.
struct ChestCase {
    const char* name;
    std::string script;
    // The run ends with the summary on screen.
    bool atSummary;
};

class AdminRewardChestTest : public RewardsTest, public ::testing::WithParamInterface<ChestCase> {};

constexpr const char* OpenTheChest = R"(
click App/Canvas/AdminReward/OpenBtn
wait-active App/Canvas/ChestReward 10
# past the window's show animation
wait 1
)";

constexpr const char* TapEachReward = R"(
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
)";

constexpr const char* TheSummary = R"(
wait-active App/Canvas/ChestReward/AllRewardsContent 10
wait 1
)";

constexpr const char* CloseTheSummary = R"(
click App/Canvas/ChestReward/AllRewardsContent/ContentHider
wait 2
)";

TEST_P(AdminRewardChestTest, RevealsEachRewardThenTheSummary) {
    const ChestCase& c = GetParam();
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["events"] = json::Value::array();
        fixtures["rewards"][0]["drop"] = json::Value::array(
            {Drop(1, "currency1", 50), Drop(2, "currency2", 300), Drop(3, "energy", 5)});
    });
    const auto run =
        RunClient(c.name, std::string(FirstRun) + AdminWindow + OpenTheChest + c.script);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_FALSE(Shows(run.out, "AdminReward")) << run.out;
    EXPECT_EQ(Shows(run.out, "ChestReward"), c.atSummary) << run.out;
    if (c.atSummary) {
        EXPECT_FALSE(Shows(run.out, "ChestReward/RewardContent")) << run.out;
        const std::string currency = "ChestReward/AllRewardsContent/Currency/";
        EXPECT_EQ(TextOf(run.out, currency + "UiDropSmallAnimationCurrency1(Clone)/Body/Count"),
                  "50")
            << run.out;
        EXPECT_EQ(TextOf(run.out, currency + "UiDropSmallAnimationCurrency2(Clone)/Body/Count"),
                  "300");
        EXPECT_EQ(TextOf(run.out, currency + "UiDropSmallAnimationEnergy(Clone)/Body/Count"), "5");
    }
    const json::Value stored = StoredPlayer();
    EXPECT_EQ(Currency(stored, "currency1"), 10 + 50);
    EXPECT_EQ(Currency(stored, "currency2"), 500 + 300);
    EXPECT_EQ(Count("takeRewards"), 1u);
    ExpectCountersShowTheRecord(run.out);
}

INSTANTIATE_TEST_SUITE_P(
    Session, AdminRewardChestTest,
    ::testing::Values(
        ChestCase{"TapEachToTheSummary", std::string(TapEachReward) + TheSummary, true},
        ChestCase{"TapEachAndClose", std::string(TapEachReward) + TheSummary + CloseTheSummary,
                  false},
        ChestCase{"SkipToTheSummary",
                  std::string("click App/Canvas/ChestReward/SkipBtn 10\n") + TheSummary, true},
        ChestCase{
            "SkipAndClose",
            std::string("click App/Canvas/ChestReward/SkipBtn 10\n") + TheSummary + CloseTheSummary,
            false},
        ChestCase{"BackDuringTheReveal",
                  "wait-active App/Canvas/ChestReward/RewardContent/RewardTapBtn 10\nkey Escape\n"
                  "wait 2\n",
                  false}),
    [](const ::testing::TestParamInfo<ChestCase>& info) { return info.param.name; });

// ---- What was dropped while the player was away -----------------------------------------------

// A tap on the dim layer: the HUD's profile button lies outside every window's panel, under the
// dim layer (the dim layer's own centre is under the panel, which takes a tap there).
constexpr const char* DimLayerTap =
    "click App/Canvas/GameParent/Game/ProfilePanel/Button\nwait 2\n";

// Two bet wins waited for the player: the offline reward window sums their drops; each of its
// ways out closes it (the back key, a dim-layer tap and its two buttons), and the counters
// show the server's record, which holds the drops already.
struct OfflineCase {
    const char* name;
    const char* script;
    bool windowStays;
};

class OfflineRewardTest : public RewardsTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineRewardTest, SumsTheWaitingDropsAndCloses) {
    const OfflineCase& c = GetParam();
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array(
            {StartEvent("win1", BetWinner, json::Value::array({Drop(2, "currency2", 25)})),
             StartEvent("win2", BetWinner,
                        json::Value::array({Drop(1, "currency1", 3), Drop(2, "currency2", 5),
                                            Drop(3, "energy", 4)}))});
    });
    const auto run = RunClient(c.name, std::string(FirstRun) + R"(
wait-active App/Canvas/OfflineReward 30
wait 1
)" + c.script);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(Shows(run.out, "OfflineReward"), c.windowStays) << run.out;
    EXPECT_FALSE(Shows(run.out, "Profile")) << "no tap went through to the HUD";
    if (c.windowStays) {
        // One small item per kind in the currency row, the two coin drops summed.
        std::vector<std::string> counts;
        const std::string line = "App/Canvas/OfflineReward/Currency/";
        for (std::size_t at = run.out.find(line); at != std::string::npos;
             at = run.out.find(line, at + 1)) {
            const std::string item = run.out.substr(at, run.out.find('\n', at) - at);
            if (item.find("/Body/Count [active] \"") == std::string::npos) continue;
            counts.push_back(item.substr(item.find('"') + 1, item.rfind('"') - item.find('"') - 1));
        }
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(counts, (std::vector<std::string>{"3", "30", "4"})) << run.out;
    }
    const json::Value stored = StoredPlayer();
    EXPECT_EQ(Currency(stored, "currency2"), 500 + 30);
    EXPECT_EQ(Count("events.complete"), 1u) << "the waiting events are acknowledged";
    ExpectCountersShowTheRecord(run.out);
}

INSTANTIATE_TEST_SUITE_P(
    Session, OfflineRewardTest,
    ::testing::Values(OfflineCase{"Open", "", true},
                      OfflineCase{"TapAnywhere", "click App/Canvas/OfflineReward/TapBtn\nwait 2\n",
                                  false},
                      OfflineCase{"BackKey", "key Escape\nwait 2\n", false},
                      OfflineCase{"DimLayer", DimLayerTap, false}),
    [](const ::testing::TestParamInfo<OfflineCase>& info) { return info.param.name; });

// A new player whose start brought no drop at all sees no offline reward window.
TEST_F(RewardsTest, NoOfflineWindowWithoutWaitingDrops) {
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array({StartEvent("lost", 9, json::Value::array())});
    });
    const auto run = RunClient("none", std::string(FirstRun) + "wait 3\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Shows(run.out, "OfflineReward")) << run.out;
    EXPECT_EQ(LineOf(run.out, "OfflineReward"), "");
    ExpectCountersShowTheRecord(run.out);
}

// ---- Level-ups --------------------------------------------------------------------------------

// Experience won while away crossed two levels: the server raised a level-up for level 2 and one
// for 3, each granting the level's drops. After the offline reward window, the level-up window
// announces level 2; however it is left, it leads into its chest (the level's box): a tap opens
// it, a tap per reward reveals each, then the summary; only when that chest has closed does the
// level-up of level 3 follow, and after both the counters show the server's record.
struct LevelUpCase {
    const char* name;
    // From the level 2 window on screen.
    std::string script;
    // The level the run ends on a level-up window of; 0 for none.
    int levelShown;
    bool chestShown;
};

class LevelUpTest : public RewardsTest, public ::testing::WithParamInterface<LevelUpCase> {};

constexpr const char* LevelUpWindow = R"(
wait-active App/Canvas/LevelUp 10
# past the window's show animation
wait 1
)";

constexpr const char* OpenTheLevelChest = R"(
wait-active App/Canvas/ChestReward 10
click App/Canvas/ChestReward/ChestContent/ChestTapBtn 10
# the level's two rewards, one tap each
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
wait-active App/Canvas/ChestReward/AllRewardsContent 10
wait 1
)";

TEST_P(LevelUpTest, AnnouncesEachLevelThenItsChest) {
    const LevelUpCase& c = GetParam();
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array(
            {StartEvent("xp", BetWinner, json::Value::array({Drop(5, "userXp", 400)}))});
    });
    const auto run = RunClient(c.name, std::string(FirstRun) + R"(
wait-active App/Canvas/OfflineReward 30
wait 1
click App/Canvas/OfflineReward/TapBtn
)" + LevelUpWindow + c.script);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const json::Value stored = StoredPlayer();
    EXPECT_EQ(stored["level"], 3);
    EXPECT_EQ(Currency(stored, "currency1"), 10 + 10 + 15);
    EXPECT_EQ(Currency(stored, "currency2"), 500 + 200 + 300);
    EXPECT_EQ(Shows(run.out, "LevelUp"), c.levelShown > 0) << run.out;
    if (c.levelShown > 0) {
        EXPECT_EQ(TextOf(run.out, "LevelUp/TitleLevelUp"), std::to_string(c.levelShown)) << run.out;
    }
    EXPECT_EQ(Shows(run.out, "ChestReward"), c.chestShown) << run.out;
    ExpectCountersShowTheRecord(run.out);
}

const std::string CloseTheLevelChest =
    "click App/Canvas/ChestReward/AllRewardsContent/ContentHider\n";

INSTANTIATE_TEST_SUITE_P(
    Session, LevelUpTest,
    ::testing::Values(
        // The first level-up on screen, the second waiting.
        LevelUpCase{"Level2Announced", "", 2, false},
        // At the summary of the first chest the second level-up still waits.
        LevelUpCase{"OkIntoTheChest",
                    std::string("click App/Canvas/LevelUp/OkBtn\n") + OpenTheLevelChest, 0, true},
        LevelUpCase{"OkThenTheNextLevel",
                    std::string("click App/Canvas/LevelUp/OkBtn\n") + OpenTheLevelChest +
                        CloseTheLevelChest + LevelUpWindow,
                    3, false},
        LevelUpCase{"CloseButtonThenSkip", std::string("click App/Canvas/LevelUp/CloseBtn\n") + R"(
wait-active App/Canvas/ChestReward 10
wait 1
click App/Canvas/ChestReward/SkipBtn
wait-active App/Canvas/ChestReward/AllRewardsContent 10
wait 1
)" + CloseTheLevelChest + LevelUpWindow,
                    3, false},
        LevelUpCase{"DimLayerIntoTheChest", std::string(DimLayerTap) + OpenTheLevelChest, 0, true},
        LevelUpCase{"BackKeyTwice", std::string(R"(
key Escape
wait-active App/Canvas/ChestReward 10
wait 1
key Escape
)") + LevelUpWindow,
                    3, false},
        // Both levels through: no window is left.
        LevelUpCase{"BothLevels",
                    std::string("click App/Canvas/LevelUp/OkBtn\n") + OpenTheLevelChest +
                        CloseTheLevelChest + LevelUpWindow + "click App/Canvas/LevelUp/OkBtn\n" +
                        OpenTheLevelChest + CloseTheLevelChest + "wait 2\n",
                    0, false}),
    [](const ::testing::TestParamInfo<LevelUpCase>& info) { return info.param.name; });

// Experience won during the session (the server's cheat drop of 100 experience, sent while the
// client runs) reaches level 2: the next user sync brings the level-up, its window leads into its
// chest, and when the chest closes the level's drops fly into the HUD counters, which end at the
// server's record.
TEST_F(RewardsTest, LevelUpDuringTheSessionFliesItsDropsIntoTheCounters) {
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array();
    });
    std::jthread grant = When("sync.setData", [this] {
        devserver::PlayerStore store(server->state() / "players.db");
        const auto player = store.FindByUserId(1);
        if (!player) return;
        devserver::testing::DevServerClient cheat(*server);
        cheat.platformId = player->platformId;
        cheat.sid = std::to_string(player->session);
        const auto init = cheat.Call("initV3", {{"viewer_id", player->platformId},
                                                {"language", "en"},
                                                {"libraryList", R"(["sample-1.0"])"}});
        if (init.ErrorCode() != 0) return;
        cheat.pid = init.Response()["game"]["pid"].get<std::string>();
        granted = cheat.Call("user.hackDrops", {{"id", "13"}}).ErrorCode() == 0;
    });
    const auto run = RunClient("live", std::string(FirstRun) + R"(
wait-active App/Canvas/LevelUp 30
wait 1
click App/Canvas/LevelUp/OkBtn
)" + OpenTheLevelChest + CloseTheLevelChest +
                                           "wait 3\n");
    grant.join();
    ASSERT_TRUE(granted);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const json::Value stored = StoredPlayer();
    EXPECT_EQ(stored["level"], 2);
    EXPECT_EQ(Currency(stored, "currency1"), 10 + 10);
    EXPECT_EQ(Currency(stored, "currency2"), 500 + 200);
    EXPECT_FALSE(Shows(run.out, "ChestReward")) << run.out;
    EXPECT_FALSE(Shows(run.out, "LevelUp")) << run.out;
    // Every icon has landed.
    EXPECT_EQ(run.out.find("App/Canvas/HudDropLayer/"), std::string::npos) << run.out;
    ExpectCountersShowTheRecord(run.out);
}

}  // namespace
}  // namespace kestrune::e2e
