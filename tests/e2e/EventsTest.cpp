// The events screen played by the real client process against the real development server
// process: the bets tab with the results of the player's bets, the my-cards tab with the battles
// of the player's cards gathered over several sessions (from the server's events history).

#include "ClientLog.h"
#include "EventFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Screen = "GameParent/Game/Events/";

// A returning player's session into the events screen: the rewards of the events gathered
// while away taken first (when there are some), then the HUD's events button and `tab`.
std::string ToTheTab(const std::string& tab, bool rewardsWaiting) {
    std::string script = QuietSessionTest::Returning;
    if (rewardsWaiting) {
        script += R"(wait-active App/Canvas/OfflineReward 10
wait 1
click App/Canvas/OfflineReward/TapBtn
wait 1
)";
    }
    script += R"(click App/Canvas/GameParent/Game/BottomPanel/Content/EventsBtn 10
wait-active App/Canvas/GameParent/Game/Events 20
wait 2
)";
    if (!tab.empty()) script += "click App/Canvas/GameParent/Game/Events/Tabs/" + tab + "/Btn 10\n";
    // Past the tab's slide and its rows' show animation.
    return script + "wait 4\n";
}

// The row views of a tab's list that the dump shows active, in their order.
std::vector<std::string> ActiveRows(const std::string& dump, const std::string& content) {
    std::vector<std::string> rows;
    for (int i = 0; i < 8; ++i) {
        const std::string row =
            std::string(Screen) + content + "/List/Content/" + std::to_string(i);
        if (SessionTest::Shows(dump, row)) rows.push_back(std::to_string(i));
    }
    return rows;
}

class EventsTest : public QuietSessionTest {
protected:
    static json::Value Mine(const std::string& id) { return EventCard(id, 1, "Squire", 19); }
    static json::Value Theirs(const std::string& id) { return EventCard(id, 2, "Brute", 31); }
};

// The bets tab lists the results of the player's bets, newest first, each row shown whole.
TEST_F(EventsTest, TheBetsTabListsTheBetResults) {
    ASSERT_NO_FATAL_FAILURE(FirstSession());
    ASSERT_NO_FATAL_FAILURE(RaiseEvents(
        server->state(),
        json::Value::array({FinishedBattle("won", 8, Theirs("fav"), Theirs("other"), "fav"),
                            FinishedBattle("lost", 9, Theirs("a"), Theirs("b"), "b")})));
    const auto run = RunClient("bets", ToTheTab("", true));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_EQ(ActiveRows(run.out, "BetsContent"), (std::vector<std::string>{"0", "1"})) << run.out;
    EXPECT_GE(Count("events.history"), 1u);
}

// Battles of the player's cards from three sessions: each session's battles come back with the
// history of the next, and every row is shown whole, the newer ones as much as the first.
TEST_F(EventsTest, TheMyCardsTabShowsTheBattlesOfEverySession) {
    ASSERT_NO_FATAL_FAILURE(FirstSession());
    ASSERT_NO_FATAL_FAILURE(RaiseEvents(
        server->state(),
        json::Value::array({FinishedBattle("first", 3, Mine("1-1"), Theirs("t1"), "1-1")})));
    const auto second = RunClient("second", ToTheTab("MyCardsTab", true));
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(CleanLog(second.err));
    EXPECT_EQ(ActiveRows(second.out, "MyCardsContent"), (std::vector<std::string>{"0"}))
        << second.out;

    ASSERT_NO_FATAL_FAILURE(RaiseEvents(
        server->state(),
        json::Value::array({FinishedBattle("second", 3, Mine("1-1"), Theirs("t2"), "t2")}), 60));
    const auto third = RunClient("third", ToTheTab("MyCardsTab", true));
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_TRUE(CleanLog(third.err));
    EXPECT_EQ(ActiveRows(third.out, "MyCardsContent"), (std::vector<std::string>{"0", "1"}))
        << third.out;
    EXPECT_GE(Count("events.history"), 2u);
}

}  // namespace
}  // namespace kestrune::e2e
