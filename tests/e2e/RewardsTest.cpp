// The real client process against the real development server process: the rewards a session
// presents at its start (an administrator's reward, what was dropped while the player was away,
// level-ups) through their windows and the chest reward window, every way out of each window,
// checked through the UI dump at quit, the server's record and its request log.

#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

json::Value Drop(int id, const char* key, std::int64_t amount) {
    return {{"id", id}, {"data", {{key, amount}}}};
}

// A waiting event of the fixtures, granted as the player is made.
json::Value StartEvent(const char* id, int type, json::Value grant) {
    return {{"id", id},       {"type", type},     {"level", 0},
            {"cards", json::Value::array()},      {"targetId", ""},
            {"winner", ""},   {"grant", std::move(grant)},
            {"progress", 0},  {"battleType", ""}, {"arenaId", 0},
            {"arenaQuestionIndex", 0}};
}

constexpr int BetWinner = 8;

std::int64_t Currency(const json::Value& record, const char* id) {
    return record["currency"][id].get<std::int64_t>();
}

class RewardsTest : public SessionTest {
protected:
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
// it without the chest; a tap on the dim layer leaves it open.
struct NoticeCase {
    const char* name;
    const char* script;
    bool noticeStays;
    bool chestOpens;
};

class AdminRewardNoticeTest : public RewardsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(AdminRewardNoticeTest, LeavesTheNoticeItsWay) {
    const NoticeCase& c = GetParam();
    UseServerFixtures([](json::Value& fixtures) { fixtures["events"] = json::Value::array(); });
    const auto run = RunClient(c.name, std::string(FirstRun) + AdminWindow + c.script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Shows(run.out, "AdminReward"), c.noticeStays) << run.out;
    EXPECT_EQ(Shows(run.out, "ChestReward"), c.chestOpens) << run.out;
    EXPECT_EQ(Count("takeRewards"), 1u);
    ExpectCountersShowTheRecord(run.out);
}

INSTANTIATE_TEST_SUITE_P(
    Session, AdminRewardNoticeTest,
    ::testing::Values(NoticeCase{"OpenNow", R"(
click App/Canvas/AdminReward/OpenBtn
wait-active App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
)",
                                 false, true},
                      NoticeCase{"BackKey", R"(
key Escape
wait 2
)",
                                 false, false},
                      NoticeCase{"DimLayerTap", R"(
click App/Canvas/Hider
wait 2
)",
                                 true, false}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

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
        ChestCase{"SkipAndClose", std::string("click App/Canvas/ChestReward/SkipBtn 10\n") +
                                      TheSummary + CloseTheSummary,
                  false},
        ChestCase{"BackDuringTheReveal",
                  "wait-active App/Canvas/ChestReward/RewardContent/RewardTapBtn 10\nkey Escape\n"
                  "wait 2\n",
                  false}),
    [](const ::testing::TestParamInfo<ChestCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kestrune::e2e
