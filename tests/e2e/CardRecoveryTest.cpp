// The real client process against the real development server process: a card that rests after
// a dungeon fight, recovered at once for its price from the next fight's deck chooser. Checked
// through the UI dump at quit, the client's log, the request log and the server's record.

#include "ClientLog.h"
#include "DungeonFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

// The deck chooser's first card: the one that fought.
constexpr const char* FirstListedCard =
    "App/Canvas/GameParent/Game/DungeonBattle/ChooseCards/Scroll/Viewport/Content/"
    "CardListItem(Clone)/Btn";

// The diamonds the player starts with (the fixtures' own); the recovery costs 10.
constexpr std::int64_t kRecoveryPrice = 10;

std::int64_t Diamonds(const json::Value& player) {
    return player["currency"]["currency1"].get<std::int64_t>();
}

class CardRecoveryTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures(WithTwoStrongCards);
    }
};

TEST_F(CardRecoveryTest, ARestingCardIsRecoveredForItsPriceAndJoinsTheDeckAtOnce) {
    const std::int64_t before = Diamonds([&] {
        const auto first = RunClient("first", std::string(FirstRun) + "wait 2\n");
        EXPECT_EQ(first.status, 0) << first.err;
        return StoredPlayer();
    }());
    const std::string card = FirstListedCard;
    std::string script = "wait-active App/Canvas/GameParent/Game/Collections 60\nwait 3\n";
    script += ToTheFirstLeaguesMap;
    script += R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
)";
    script += FirstCardToTheFight;
    script += WinTheFirstFightBackOnTheMap;
    script += R"(wait 1
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss1/Btn
)";
    // The card that fought rests: a tap offers its recovery; recovered, a tap puts it into the
    // deck.
    for (const char* step : {"wait-active ", "\nwait 1\nclick "}) script += step + card;
    script += R"(
wait-active App/Canvas/DungeonRecovery/OkBtn 10
wait 1
click App/Canvas/DungeonRecovery/OkBtn
wait 3
click )";
    script += card;
    script += "\nwait 2\n";
    const auto run = RunClient("recovery", script, {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    // The recovery window's purchase spinner has no start state in its template.
    EXPECT_TRUE(CleanLog(run.err, {"Animator.Play: state 'Start' could not be found on 'Loader'"}));
    ASSERT_EQ(Count("shop.buy"), 1u);
    EXPECT_FALSE(Shows(run.out, "DungeonRecovery")) << run.out;
    const json::Value player = StoredPlayer();
    EXPECT_EQ(Diamonds(player), before - kRecoveryPrice);
    EXPECT_EQ(Counter(run.out, "Currency1Panel"), std::to_string(before - kRecoveryPrice))
        << run.out;
    // Ready at once: the card no longer rests and goes into the deck.
    EXPECT_TRUE(
        Shows(run.out, std::string("GameParent/Game/DungeonBattle/ChooseCards/Slots/Slot0/Loaded")))
        << run.out;
}

}  // namespace
}  // namespace kestrune::e2e
