// A card sent to an arena, played by the real client process against the real development server
// process: the arena chosen in the arena window, the battle asked for, and the events screen's
// my-cards tab opened while the card searches; a battle the server refuses to make puts the card
// back in the collection.

#include "ClientLog.h"
#include "EventFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <string>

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
    server->SetFaults({{"battle.create", "code:17"}});
    const auto healed = When("battle.create", [this] { server->SetFaults({}); });
    const std::string script = ToTheArena() + SendTheCard();
    const auto run = RunClient("refused", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {CardTapped, "battle.create"}));
    EXPECT_EQ(Count("battle.create"), 2u);
    EXPECT_EQ(StoredPlayer()["cards"][0]["state"], 4);
}

}  // namespace
}  // namespace kestrune::e2e
