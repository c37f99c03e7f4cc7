/*
 * Plays battles and bets through the game controller against a server, then compares what the
 * client holds with what the server stored. Watch collects the controller's events and Seen looks
 * them up by type, so a test must call Watch before the action whose events it needs. Time passes
 * by moving the server clock; the sync after it brings the client the outcome. The last test makes
 * actions fail and checks that the stored player stays the same.
 */
#include "GameFlowFixture.h"

#include "content/library/ArenaLibrary.h"
#include "server/responses/EBetStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

// Values of ResponseEvent::type that the tests look for with Seen.
constexpr std::int32_t kBattleDone = 3;
constexpr std::int32_t kBetWinner = 8;
constexpr std::int32_t kBetLoser = 9;

class BattleFlowTest : public GameFlowFixture {
protected:
    // A live battle of the bet screen, as the game picks one.
    std::optional<ResponseBattle> BattleForBet() {
        // Kept apart from `battle` because the answer may be that there is none: the callback then
        // gets null, and waiting for a battle would run to the limit. The caller gets an empty
        // result in both cases.
        bool answered = false;
        std::optional<ResponseBattle> battle;
        game->GetBattleForBet([&](const ResponseBattle* found) {
            answered = true;
            if (found) battle = *found;
        });
        if (!RunUntil([&] { return answered; })) return std::nullopt;
        return battle;
    }

    // The server events the game controller saw.
    std::vector<ResponseEvent> seen;
    vornhald::Subscription seenSubscription;

    void Watch() {
        seenSubscription = game->OnEventGet.Subscribe(
            [this](const ResponseEvent& event) { seen.push_back(event); });
    }
    // The first event of that type, or null. The pointer leads into `seen` and may dangle once
    // another event is added, so use it before running the game further.
    const ResponseEvent* Seen(std::int32_t type) const {
        for (const auto& event : seen) {
            if (event.type == type) return &event;
        }
        return nullptr;
    }
};

TEST_F(BattleFlowTest, ABattleIsFoughtOnTheServerClockAndEndsWithItsResultAndDrops) {
    ASSERT_TRUE(StartActiveSession()) << Diagnostics();
    Watch();
    const std::string card = FirstCardId();
    const ArenaLibItem* arena = ArenaLibrary::Instance()->GetItem(1);
    ASSERT_NE(arena, nullptr);
    std::vector<ResponseBattle> infos;
    // Declared after `infos`, so it is destroyed before the vector its handler writes to.
    auto infoSubscription = game->OnBattleInfoGet.Subscribe(
        [&](const ResponseBattle& battle) { infos.push_back(battle); });

    bool created = false;
    game->StartBattle(card, *arena, [&] { created = true; });
    // Searching at once, before the server answers.
    ASSERT_NE(ClientCard(card), nullptr);
    // Nothing has run since StartBattle, so this state is the client's own doing and not an answer
    // from the server.
    EXPECT_EQ(ClientCard(card)->State, ECharState::Battle);
    // The callback and the battle info are separate signals, and the checks below need both.
    ASSERT_TRUE(RunUntil([&] { return created && !infos.empty(); })) << Diagnostics();
    EXPECT_EQ(infos.front().status, 1);
    EXPECT_EQ(ClientCard(card)->BattleId, infos.front().id);
    EXPECT_GT(ClientCard(card)->StateCompleteStamp, 0);
    // The drop for sending the card reached both sides.
    EXPECT_EQ(player->ServerData().Xp, 2);
    EXPECT_TRUE(ClientAgreesWithServer());

    ASSERT_TRUE(MoveServerClock(600));
    ASSERT_TRUE(SyncNow());
    ASSERT_TRUE(RunUntil([&] { return ClientCard(card)->State == ECharState::Recovery; }))
        << Diagnostics();
    const ResponseEvent* done = Seen(kBattleDone);
    ASSERT_NE(done, nullptr);
    const auto stored = StoredCard(card);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state, 5);
    EXPECT_EQ(ClientCard(card)->Win, stored->win);
    EXPECT_EQ(ClientCard(card)->Lose, stored->lost);
    // The card has fought one battle, so exactly one of the two counts is 1.
    EXPECT_EQ(stored->win + stored->lost, 1);
    EXPECT_EQ(player->ServerData().Win, StoredPlayer()->win);
    EXPECT_TRUE(ClientAgreesWithServer());
}

TEST_F(BattleFlowTest, ABetSpendsTheEnergyOnBothSidesAndItsOutcomeIsPaid) {
    ASSERT_TRUE(StartActiveSession()) << Diagnostics();
    Watch();
    const auto battle = BattleForBet();
    ASSERT_TRUE(battle) << Diagnostics();
    ASSERT_TRUE(battle->cards && battle->cards->size() == 2u);
    const std::string pick = (*battle->cards)[0].id;

    const std::int32_t before = energy->Count();
    // Empty until the answer comes, so that no status can be mistaken for one still awaited.
    std::optional<EBetStatus> status;
    game->BetBattle(battle->id, pick, 5, [&](EBetStatus answer) { status = answer; });
    // Spent at once, before the server has answered.
    EXPECT_EQ(energy->Count(), before - 5);
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); })) << Diagnostics();
    EXPECT_EQ(*status, EBetStatus::Actual);
    EXPECT_EQ(player->ServerData().TotalBets, 5);
    EXPECT_EQ(StoredPlayer()->totalBets, 5);
    // Five bets pay the bet reward's first chest; its event comes with the next sync.
    ASSERT_TRUE(SyncNow());
    ASSERT_TRUE(RunUntil([&] { return !chestWindows->boxTypes.empty(); })) << Diagnostics();
    EXPECT_EQ(chestWindows->boxTypes, std::vector<int>{1});
    EXPECT_TRUE(ClientAgreesWithServer());

    ASSERT_TRUE(MoveServerClock(600));
    ASSERT_TRUE(SyncNow());
    // Who wins isn't fixed, so either event ends the wait.
    ASSERT_TRUE(RunUntil([&] { return Seen(kBetWinner) || Seen(kBetLoser); })) << Diagnostics();
    const ResponseEvent* outcome = Seen(kBetWinner) ? Seen(kBetWinner) : Seen(kBetLoser);
    EXPECT_EQ(outcome->targetId, battle->id);
    // Both sides true or both false: a winner event must name the picked card, and a loser event
    // must name another.
    EXPECT_EQ(outcome->type == kBetWinner, outcome->winner == pick);
    RunForReal(0.2);
    // The energy panel regenerates what the server clock gave back.
    energy->TryRestoreEnergy();
    EXPECT_TRUE(ClientAgreesWithServer());
}

// A battle action that goes wrong leaves the server's player as it was, and the client agrees
// with it again once it reads its record.
TEST_F(BattleFlowTest, AFailedBattleActionChangesNothingOnTheServer) {
    ASSERT_TRUE(StartActiveSession()) << Diagnostics();
    const auto battle = BattleForBet();
    ASSERT_TRUE(battle && battle->cards && battle->cards->size() == 2u) << Diagnostics();
    const std::string card = FirstCardId();
    const ArenaLibItem* arena = ArenaLibrary::Instance()->GetItem(1);
    ASSERT_NE(arena, nullptr);
    // Builds a bet to be run later. The id and the pick are copied into the action, since the
    // parameter is gone by the time it runs.
    const auto bet = [&](const std::string& battleId) {
        return [this, battleId, pick = (*battle->cards)[1].id] {
            // A bet that failed is answered as an error, so that the bet page goes on.
            game->BetBattle(battleId, pick, 3,
                            [](EBetStatus status) { EXPECT_EQ(status, EBetStatus::Error); });
        };
    };

    // The first bet names a battle that doesn't exist; the second is on the real one, and only its
    // answer is spoiled. For the card, the callback itself is the failure, as it must not run when
    // the network is cut.
    const std::vector<FailedAction> failures = {
        {"the server refuses a bet on no battle", "battle.bet", "", bet("b000000000000"), {}},
        {"the answer to a bet is no JSON", "battle.bet", "malformed", bet(battle->id), {}},
        {"the network fails while sending a card",
         "battle.create",
         "cut",
         [&] { game->StartBattle(card, *arena, [] { ADD_FAILURE() << "answered"; }); },
         {"disconnection"}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        const auto stored = RunFailedAction(failure);
        ASSERT_TRUE(stored);
        const auto& [before, after] = *stored;
        EXPECT_EQ(after.energy.current, before.energy.current);
        EXPECT_EQ(after.totalBets, before.totalBets);
        EXPECT_EQ(StoredCard(card)->state, 3);
        // The client may have changed its own copy ahead of the answer, as a bet does with energy.
        // Reading the record again brings it back in line before the comparison and before the
        // next failure.
        ASSERT_TRUE(ReloadPlayer());
        EXPECT_TRUE(ClientAgreesWithServer());
        EXPECT_EQ(ClientCard(card)->State, ECharState::Collection);
        EXPECT_EQ(player->ServerData().TotalBets, after.totalBets);
    }
}

}  // namespace
}  // namespace kestrune::integration
