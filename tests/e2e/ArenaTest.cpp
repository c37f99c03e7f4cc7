// A card sent to an arena, played by the real client process against the real development server
// process: the arena chosen in the arena window, the battle asked for, and the events screen's
// my-cards tab opened while the card searches; a battle the server refuses to make puts the card
// back in the collection; a fight to its end, won or lost as the server's fixtures fix it.

#include "ClientLog.h"
#include "EventFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

namespace kestrune::e2e {
namespace {

constexpr const char* Card =
    "App/Canvas/GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
    "CharacterItemBig";

// What the collection logs when its card is tapped.
constexpr const char* CardTapped = "CharacterItem Click";

// The collection's card, its arena button, the first arena.
std::string SendTheCard() {
    // Appended piece by piece: GCC 12 warns of a false overflow on the one long expression.
    std::string script = "wait 2\nclick ";
    script.append(Card).append("/Button 20\nwait 2\nclick ").append(Card);
    return script + R"(/AdditionalContent/ArenaBtn 20
wait-active App/Canvas/Arena 20
wait 1.5
click "App/Canvas/Arena/Scroll/Viewport/Content/ArenaItem(Clone)/Btn" 10
wait 3
)";
}

// Back on the collection the news of the day comes over it: closed.
constexpr const char* TheNewsClosed = R"(wait-active App/Canvas/NewsWindow 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 1
)";

// From a returning player's start to the card sent to the first arena.
std::string ToTheArena() { return std::string(QuietSessionTest::Returning) + SendTheCard(); }

using ArenaTest = QuietSessionTest;

// The chosen arena's battle is asked for the card, which the server's record has in battle;
// the my-cards tab opened meanwhile shows its rows without a fault.
TEST_F(ArenaTest, TheChosenArenasBattleIsAskedAndTheEventsScreenOpensMeanwhile) {
    const std::string script = std::string(FirstRun) + SendTheCard() + TheNewsClosed +
                               R"(click App/Canvas/GameParent/Game/BottomPanel/Content/EventsBtn 10
wait-active App/Canvas/GameParent/Game/Events 20
wait 2
click App/Canvas/GameParent/Game/Events/Tabs/MyCardsTab/Btn 10
wait 4
)";
    const auto run = RunClient("arena", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {CardTapped}));
    const auto created = Requests("battle.create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(RequestArg(created[0], "charId"), "1-1");
    EXPECT_FALSE(RequestArg(created[0], "arenaId").empty());
    const json::Value card = StoredPlayer()["cards"][0];
    EXPECT_EQ(card["state"], 4) << card;
}

// The server refuses to make the battle: the card does not search for ever but is back in the
// collection, where its arena button sends it again (the server sound by then).
TEST_F(ArenaTest, ARefusedBattlePutsTheCardBackToBeSentAgain) {
    ASSERT_NO_FATAL_FAILURE(FirstSession());
    server->SetFaults({{"battle.create", "code:17*1"}});
    const std::string script = ToTheArena() + SendTheCard();
    const auto run = RunClient("refused", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {CardTapped, "battle.create"}));
    EXPECT_EQ(Count("battle.create"), 2u);
    EXPECT_EQ(StoredPlayer()["cards"][0]["state"], 4);
}

// A fight of the player's card to its end, as the server decides it: the battle's event comes
// with the next sync, and the events screen's my-cards row opens its result window; in the next
// session the row opens it again, and closed, the screen takes taps again.
class ArenaFightTest : public QuietSessionTest {
protected:
    struct Case {
        const char* arenaWinner;
        bool won;
        const char* title;
        // The level's drop for the result: coins, then experience.
        std::int64_t coins;
        std::int64_t xp;
    };

    void Fight(const Case& c) {
        UseServerFixtures([&](json::Value& fixtures) {
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
            fixtures["game"]["arenaWinner"] = c.arenaWinner;
        });
        ASSERT_NO_FATAL_FAILURE(FirstSession());
        // The battle's ten minutes pass once it is made.
        std::jthread over = When("battle.create", [this] {
            EXPECT_TRUE(CallAsPlayer("user.timehack", {{"time", "700"}}));
        });
        const std::string game = "App/Canvas/GameParent/Game/";
        // The battle's event lights the events button's dot.
        const std::string fight = ToTheArena() + "wait-active " + game +
                                  "BottomPanel/Content/EventsBtn/NotifyLabel 30\nwait 1\nclick " +
                                  game + "BottomPanel/Content/EventsBtn 10\n" + ToTheRow();
        const auto run = RunClient(std::string("fight-") + c.arenaWinner, fight);
        over.join();
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(CleanLog(run.err, {CardTapped}));

        // The window says it, the winner's frame is the gold one and the rewards are the
        // level's drop for that end.
        EXPECT_EQ(TextOf(run.out, "BetWResult/Title"), c.title);
        EXPECT_EQ(Shows(run.out, "BetWResult/LeftItem/FrameWin"), c.won);
        EXPECT_EQ(Shows(run.out, "BetWResult/RightItem/FrameWin"), !c.won);
        const std::string drop = "BetWResult/Rewards/Lines/LineTemplate(Clone)/UiDrop(Clone)/Count";
        EXPECT_EQ(TextOf(run.out, drop), std::to_string(c.coins)) << LineOf(run.out, drop);

        // The server booked the same: the card's and the player's tallies, the coins and the
        // experience (a new player's 500 coins, the send's 2 experience), the card at rest.
        const json::Value player = StoredPlayer();
        const json::Value& card = player["cards"][0];
        EXPECT_EQ(card["win"], c.won ? 1 : 0) << card;
        EXPECT_EQ(card["lost"], c.won ? 0 : 1) << card;
        EXPECT_EQ(card["state"], 5) << card;
        EXPECT_EQ(player["win"], c.won ? 1 : 0);
        EXPECT_EQ(player["lost"], c.won ? 0 : 1);
        EXPECT_EQ(player["currency"]["currency2"], 500 + c.coins);
        EXPECT_EQ(player["xp"], 2 + c.xp);
        EXPECT_EQ(Counter(run.out, "Currency2Panel"), std::to_string(500 + c.coins));

        // In the next session, a minute later, the row is there still; the window closed, the
        // screen's tabs switch. (A session starting within the second of the battle's end
        // would not find it: the history holds the events older than the session's start.)
        ASSERT_TRUE(CallAsPlayer("user.timehack", {{"time", "60"}}));
        const auto after = RunClient(std::string("after-") + c.arenaWinner,
                                     std::string(QuietSessionTest::Returning) + "click " + game +
                                         "BottomPanel/Content/EventsBtn 10\n" + ToTheRow() +
                                         "click App/Canvas/BetWResult/CloseBtn 10\nwait 1\nclick " +
                                         game + "Events/Tabs/BetsTab/Btn 10\nwait 2\n");
        ASSERT_EQ(after.status, 0) << after.err;
        EXPECT_TRUE(CleanLog(after.err));
        EXPECT_FALSE(Shows(after.out, "BetWResult"));
        EXPECT_TRUE(Shows(after.out, "GameParent/Game/Events/BetsContent"));
        EXPECT_FALSE(Shows(after.out, "GameParent/Game/Events/MyCardsContent"));
        EXPECT_EQ(StoredPlayer()["currency"]["currency2"], 500 + c.coins);
    }

    // From the events screen opening to the battle's result window, through the my-cards tab.
    static std::string ToTheRow() {
        return R"(wait-active App/Canvas/GameParent/Game/Events 20
wait 2
click App/Canvas/GameParent/Game/Events/Tabs/MyCardsTab/Btn 10
wait 4
)" + OpenFirstRow("MyCardsContent", "BetWResult");
    }
};

TEST_F(ArenaFightTest, AWonFightIsShownAndPaidAsAVictory) {
    Fight({"card", true, "Victory!", 25, 10});
}

TEST_F(ArenaFightTest, ALostFightIsShownAndPaidAsADefeat) {
    Fight({"rival", false, "Defeat", 6, 3});
}

}  // namespace
}  // namespace kestrune::e2e
