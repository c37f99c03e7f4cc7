// The events screen played by the real client process against the real development server
// process: the bets tab with the results of the player's bets, the my-cards tab with the battles
// of the player's cards gathered over several sessions (from the server's events history).

#include "ClientLog.h"
#include "EventFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Screen = "GameParent/Game/Events/";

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
    const auto run = RunClient("bets", ToTheEventsTab("", true));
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
    const auto second = RunClient("second", ToTheEventsTab("MyCardsTab", true));
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(CleanLog(second.err));
    EXPECT_EQ(ActiveRows(second.out, "MyCardsContent"), (std::vector<std::string>{"0"}))
        << second.out;

    ASSERT_NO_FATAL_FAILURE(RaiseEvents(
        server->state(),
        json::Value::array({FinishedBattle("second", 3, Mine("1-1"), Theirs("t2"), "t2")}), 60));
    const auto third = RunClient("third", ToTheEventsTab("MyCardsTab", true));
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_TRUE(CleanLog(third.err));
    EXPECT_EQ(ActiveRows(third.out, "MyCardsContent"), (std::vector<std::string>{"0", "1"}))
        << third.out;
    EXPECT_GE(Count("events.history"), 2u);
}

// The events history on its way when the player opens the screen: the tab shows the results
// of the history once it arrives, not the empty feed the screen opened on.
TEST_F(EventsTest, ResultsOfAHistoryThatArrivesAfterTheScreenOpenedAreListed) {
    ASSERT_NO_FATAL_FAILURE(FirstSession());
    ASSERT_NO_FATAL_FAILURE(PastEvents(
        server->state(),
        json::Value::array({FinishedBattle("won", 8, Theirs("fav"), Theirs("other"), "fav"),
                            FinishedBattle("lost", 9, Theirs("a"), Theirs("b"), "b")})));
    server->SetFaults({{"events.history", "delay:3000"}});
    const std::string script = ToTheEventsTab("", false) + "wait-active App/Canvas/" +
                               Screen + "BetsContent/List/Content/1 10\nwait 2\n";
    const auto run = RunClient("late", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_EQ(ActiveRows(run.out, "BetsContent"), (std::vector<std::string>{"0", "1"})) << run.out;
}

// The static files of the server's log answered with `status`.
std::vector<std::string> StaticAnswered(const testsupport::DevServerProcess& server, int status) {
    std::vector<std::string> paths;
    for (const auto& entry : server.LogEntries()) {
        const std::string path = entry.value("path", std::string());
        if (path.starts_with("/static/") && entry.value("status", 0) == status)
            paths.push_back(path);
    }
    return paths;
}

// The news tab read whole: its rows show the news' titles and shortened texts, a row opens the
// news window with the whole text, the pictures come from the server's static files, and the
// back key closes the window, then leaves the screen for the collections. The tab's header sits
// below the HUD's counters: a tap on it reaches the tab, not the counter over it.
TEST_F(EventsTest, TheNewsTabIsReadAndLeftWithTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(FirstSession());
    const std::string news = std::string(Screen) + "NewsContent/List/Content/";
    const std::string script = ToTheEventsTab("NewsTab", false) + "wait-active App/Canvas/" + news +
                               "0 10\nwait 1\n" + OpenFirstRow("NewsContent", "NewsWindow");
    const auto reading = RunClient("reading", script);
    ASSERT_EQ(reading.status, 0) << reading.err;
    EXPECT_TRUE(CleanLog(reading.err));
    EXPECT_TRUE(Shows(reading.out, "GameParent/Game/Events")) << reading.err;
    EXPECT_EQ(TextOf(reading.out, news + "0/Content/Title"), "Welcome");
    EXPECT_EQ(TextOf(reading.out, news + "0/Content/Description"),
              "Welcome to Ravelmoor! Collect cards, win battle...");
    EXPECT_EQ(TextOf(reading.out, news + "1/Content/Title"), "Tip");
    EXPECT_EQ(TextOf(reading.out, "NewsWindow/Title"), "Welcome");
    EXPECT_EQ(TextOf(reading.out, "NewsWindow/Description"),
              "Welcome to Ravelmoor! Collect cards, win battles and bets.");
    const auto fetched = StaticAnswered(*server, 200);
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), "/static/news_welcome.png"), fetched.end());
    EXPECT_EQ(StaticAnswered(*server, 404), std::vector<std::string>{});
    EXPECT_EQ(Count("shop.buy"), 0u);

    const auto back = RunClient("back", script + R"(key Escape
wait 1
key Escape
wait-active App/Canvas/GameParent/Game/Collections 10
wait 1
)");
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_TRUE(CleanLog(back.err));
    EXPECT_FALSE(Shows(back.out, "NewsWindow"));
    EXPECT_FALSE(Shows(back.out, "GameParent/Game/Events"));
    EXPECT_TRUE(Shows(back.out, "GameParent/Game/Collections"));
}

// The items of the bets tab's list that have an active row view (named by the item's place).
std::vector<int> ShownItems(const std::string& dump) {
    std::vector<int> items;
    for (int i = 0; i < 120; ++i) {
        const std::string row =
            std::string(Screen) + "BetsContent/List/Content/" + std::to_string(i);
        if (SessionTest::Shows(dump, row)) items.push_back(i);
    }
    return items;
}

// More bet results than one page of the history: the list pulled past its end asks for the
// page older than its oldest row, and the rows of both pages stand in it once each. The drags
// press at the list's centre wherever the rows have scrolled to, also on the gap between two
// rows, which the list itself takes.
TEST_F(EventsTest, TheBetsTabPagesIntoOlderResultsPulledPastItsEnd) {
    ASSERT_NO_FATAL_FAILURE(FirstSession());
    // A page is the library's 100 events; 104 results, the i-th with a card of age 10 + i.
    constexpr int kResults = 104;
    json::Value results = json::Value::array();
    for (int i = 0; i < kResults; ++i) {
        const std::string id = "r" + std::to_string(i);
        results.push_back(FinishedBattle(id, i % 2 == 0 ? 8 : 9,
                                         EventCard(id + "a", 2, "Brute", 10 + i), Theirs(id + "b"),
                                         id + "a"));
    }
    ASSERT_NO_FATAL_FAILURE(PastEvents(server->state(), results));
    std::string script = ToTheEventsTab("", false);
    // Down the 100 rows of the first page (260 points each), then past the end.
    for (int i = 0; i < 24; ++i) {
        script += "drag App/Canvas/GameParent/Game/Events/BetsContent/List 0 1400 0.2\n";
    }
    script +=
        "drag App/Canvas/GameParent/Game/Events/BetsContent/List 0 1400 0.5\nwait 3\ndrag "
        "App/Canvas/GameParent/Game/Events/BetsContent/List 0 1400 0.5\nwait 3\n";
    const auto run = RunClient("paging", script);
    ASSERT_EQ(run.status, 0) << run.err;
    // The rows' many portrait downloads leave connections that the development server closes
    // after its second of keep-alive; a statistics batch sent on one of them as it closes fails
    // ("Send failure: Broken pipe"). Nothing of the list's.
    EXPECT_TRUE(
        CleanLog(run.err, {"method: stat.send received error", "Send failure: Broken pipe"}));

    // The first session's history, this session's, then its second page; a pull past the end
    // of the list that has grown by it asks, past the cool-down, for the page older than its
    // new oldest row (and finds none).
    const auto pages = Requests("events.history");
    ASSERT_GE(pages.size(), 3u);
    ASSERT_LE(pages.size(), 4u);
    // The second page is older than the first page's oldest result, the 100th.
    const auto first = std::stoll(RequestArg(pages[1], "olderThanStamp"));
    const auto lastUpdate = StoredPlayer()["energy"]["lastUpdateStamp"].get<std::int64_t>();
    EXPECT_GE(first, lastUpdate);
    EXPECT_EQ(RequestArg(pages[2], "olderThanStamp"), std::to_string(lastUpdate - 100));
    EXPECT_EQ(RequestArg(pages[2], "count"), "100");
    if (pages.size() == 4u) {
        EXPECT_EQ(RequestArg(pages[3], "olderThanStamp"), std::to_string(lastUpdate - kResults));
    }

    // The list's end: the last rows of the first page and the four of the second, the 104
    // results each once (a repeated one would make a 105th item).
    const std::vector<int> items = ShownItems(run.out);
    ASSERT_FALSE(items.empty()) << run.out;
    EXPECT_LT(items.front(), 100);
    EXPECT_EQ(items.back(), kResults - 1);
}

}  // namespace
}  // namespace kestrune::e2e
