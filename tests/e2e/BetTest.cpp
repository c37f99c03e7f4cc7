// The bet screen played by the real client process against the real development server process:
// a battle found, a vote placed at the library's bet price, a vote the server refuses (the error
// alert, then the next battle), and the versus and twirl animations of the entrance.

#include "ClientLog.h"
#include "EventFixtures.h"
#include "SessionTest.h"

#include "PlayerStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

namespace kestrune::e2e {
namespace {

constexpr const char* Page = "GameParent/Game/Bet/";

std::int64_t Int(const json::Value& record, const char* key) {
    return record.value(key, std::int64_t{0});
}

// From the first start into the bet screen, until a battle is shown and its bet timer runs.
std::string ToABattle() {
    return std::string(SessionTest::FirstRun) + R"(
wait 2
click App/Canvas/GameParent/Game/BottomPanel/Content/BattleBtn
wait-active App/Canvas/GameParent/Game/Bet 20
wait-active App/Canvas/GameParent/Game/Bet/Timer 40
wait 1
)";
}

using BetTest = QuietSessionTest;

// A vote costs the library's bet price (2 energy a vote): the request, the server's record and
// the screen agree. The buttons say what they do, and the entrance played its versus and twirl
// timelines (the twirl is shown once it has played, the versus label stays).
TEST_F(BetTest, AVoteSpendsTheBetPriceTheButtonsShow) {
    const std::string script =
        ToABattle() + R"(click App/Canvas/GameParent/Game/Bet/Content/LeftBetBtn 10
wait 4
)";
    const auto run = RunClient("vote", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));

    const auto bets = Requests("battle.bet");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(RequestArg(bets[0], "count"), "2");
    const json::Value player = StoredPlayer();
    EXPECT_EQ(Int(player, "totalBets"), 2);
    EXPECT_EQ(Int(player, "energySpendTotal"), 2);

    const std::string page = Page;
    for (const char* button : {"LeftBetBtn", "RightBetBtn"}) {
        EXPECT_EQ(TextOf(run.out, page + "Content/" + button + "/Graphic/Text"), "Vote") << button;
    }
    EXPECT_TRUE(Shows(run.out, page + "Twirl")) << LineOf(run.out, page + "Twirl");
}

// The battle voted on ends on the server's clock (moved past its end once the vote is in): the
// next sync brings the bet's result, whose row on the events screen's bets tab opens the result
// window of that battle.
TEST_F(BetTest, TheVotedBattleComesBackAsItsResult) {
    std::jthread battleOver = When("battle.bet", [this] {
        EXPECT_TRUE(CallAsPlayer("user.timehack", {{"time", "3600"}}));
    });
    const std::string script =
        ToABattle() + R"(click App/Canvas/GameParent/Game/Bet/Content/LeftBetBtn 10
wait 15
click App/Canvas/GameParent/Game/BottomPanel/Content/EventsBtn 10
wait-active App/Canvas/GameParent/Game/Events 20
wait 4
)" + OpenFirstRow("BetsContent", "BetWResult");
    const auto run = RunClient("result", script);
    battleOver.join();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_TRUE(Shows(run.out, "BetWResult"));
    const auto bets = Requests("battle.bet");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_FALSE(RequestArg(bets[0], "battleId").empty());
}

// The server refuses the vote: the bet error alert; closed, the screen looks for the next
// battle and shows it with its timer running and its buttons taking votes again.
TEST_F(BetTest, ARefusedVoteAlertsThenTheNextBattleComes) {
    server->SetFaults({{"battle.bet", "code:17"}});
    const std::string script =
        ToABattle() + R"(click App/Canvas/GameParent/Game/Bet/Content/LeftBetBtn 10
wait-active App/Canvas/Alert 10
wait 1
click App/Canvas/Alert/Btn 10
wait 1
wait-active App/Canvas/GameParent/Game/Bet/Timer 40
wait 1
)";
    const auto run = RunClient("refused", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"battle.bet"}));
    EXPECT_EQ(Count("battle.bet"), 1u);
    EXPECT_FALSE(Shows(run.out, "Alert"));
    const std::string page = Page;
    EXPECT_NE(LineOf(run.out, page + "Content/LeftBetBtn").find("[active, interactable]"),
              std::string::npos)
        << LineOf(run.out, page + "Content/LeftBetBtn");
}

// A vote placed and the client quit before its battle ends: the next launch, once the battle is
// over on the server's clock, brings the bet's result, whose row on the events screen's bets tab
// opens the result window of the battle voted on.
TEST_F(BetTest, TheResultOfAVoteComesWithTheNextLaunch) {
    const auto voted = RunClient(
        "voted",
        ToABattle() + "click App/Canvas/GameParent/Game/Bet/Content/LeftBetBtn 10\nwait 2\n");
    ASSERT_EQ(voted.status, 0) << voted.err;
    const auto bets = Requests("battle.bet");
    ASSERT_EQ(bets.size(), 1u);
    devserver::PlayerStore(server->state() / "players.db").ViewNews(1, 1, 0);
    ASSERT_TRUE(CallAsPlayer("user.timehack", {{"time", "3600"}}));

    // How the battle ends was drawn when it was made: the bet wins when the card voted for is
    // the drawn winner (a won bet's coins come first, with the offline reward window).
    const auto battle = devserver::PlayerStore(server->state() / "players.db")
                            .FindBattle(RequestArg(bets[0], "battleId"));
    ASSERT_TRUE(battle.has_value());
    const std::size_t winner = (*battle)["_winner"].get<std::int64_t>() == 1 ? 1 : 0;
    const bool won = (*battle)["cards"][winner]["id"] == RequestArg(bets[0], "charId");
    const int outcome = won ? 8 : 9;
    const std::string script =
        ToTheEventsTab("", outcome == 8) + OpenFirstRow("BetsContent", "BetWResult");
    const auto next = RunClient("next", script);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(CleanLog(next.err));
    // The window says what the server decided.
    EXPECT_EQ(TextOf(next.out, "BetWResult/Title"),
              outcome == 8 ? "Your bet won!" : "Your bet lost");
    EXPECT_EQ(Count("battle.bet"), 1u);
}

}  // namespace
}  // namespace kestrune::e2e
