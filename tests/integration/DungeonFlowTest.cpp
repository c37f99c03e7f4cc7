#include "GameSessionFixture.h"

#include "content/drops/Drops.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonServerRequests.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrune::integration {
namespace {

// The dungeon controller against the development server: the session's progress fetch, a
// dungeon started, the first boss fought on the client (revived until it falls) and the win
// reported; the server grants the boss's reward and moves the run on.
class DungeonFlowTest : public GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        ASSERT_TRUE(StartSession()) << Diagnostics();
        dungeons = std::make_shared<ui::DungeonController>(
            player, characters, std::make_shared<ui::DungeonServerRequests>());
    }

    void TearDown() override {
        dungeons.reset();
        GameSessionFixture::TearDown();
    }

    // Rounds with the most effective card, the deck revived after every loss, until the boss
    // falls; false when it does not within a bound.
    bool FightToTheEnd() {
        dungeons->StartBattle();
        for (int round = 0; round < 10'000; ++round) {
            auto* card = dungeons->GetMostEffectiveCard();
            if (card == nullptr) return false;
            const auto fighter = card->Character;
            dungeons->CardAttack(*card);
            dungeons->BossAttack(fighter);
            for (auto& deckCard : dungeons->GetDeck()) deckCard.IsDead = deckCard.Hp == 0;
            const auto result = dungeons->CheckBattleResult();
            if (result == 1) return true;
            if (result == -1) {
                dungeons->RestartBattle();
                for (auto& deckCard : dungeons->GetDeck()) deckCard.IsDead = false;
            } else {
                dungeons->NewRound();
            }
        }
        return false;
    }

    std::shared_ptr<ui::DungeonController> dungeons;
};

TEST_F(DungeonFlowTest, AWonBossFightIsReportedAndRewarded) {
    dungeons->GetDungeonsInfo();
    bool modsDone = false;
    dungeons->GetCharsModsCount([&] { modsDone = true; });
    ASSERT_TRUE(RunUntil([&] { return dungeons->DungeonsInfoGetDone() && modsDone; }))
        << Diagnostics();
    EXPECT_EQ(dungeons->GetDungeonInfo(1), nullptr) << "a new player has no run";
    EXPECT_EQ(dungeons->GetAvailableBossIndex(1), 0);

    bool started = false;
    dungeons->StartDungeon(1, [&] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; })) << Diagnostics();
    ASSERT_NE(dungeons->GetDungeonInfo(1), nullptr);

    const auto coinsBefore = StoredPlayer()->currency.currency2;
    ASSERT_FALSE(characters->GetCollectionItems().empty());
    const auto card = characters->GetCollectionItems().front();
    dungeons->CreateBattle(1, 1);
    dungeons->AddToDeck(card);
    ASSERT_GT(dungeons->GetDeck().front().Attack, 0);
    ASSERT_TRUE(FightToTheEnd());
    EXPECT_GT(dungeons->CurrentBattle->Revives, 0) << "one card alone needs revives";

    bool rewarded = false;
    dungeons->BossComplete(
        1, dungeons->GetBossIndex(1), [&](const Drops&) { rewarded = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return rewarded; })) << Diagnostics();
    EXPECT_EQ(dungeons->GetAvailableBossIndex(1), 1) << "the next boss";
    dungeons->WinBattle();
    EXPECT_EQ(dungeons->CurrentBattle, nullptr);
    EXPECT_GT(dungeons->GetCharacterRestTime(card.Id), 0) << "the card rests";
    EXPECT_EQ(StoredPlayer()->currency.currency2, coinsBefore + 300);

    // Not every boss is beaten: nothing is claimed.
    bool answered = false;
    bool complete = true;
    dungeons->CheckDungeonComplete(1, [&](bool isComplete, const Drops*) {
        answered = true;
        complete = isComplete;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(complete);
    EXPECT_EQ(Count("dungeon.complete"), 0u);

    // The same boss a second time: the server refuses and nothing is called back.
    dungeons->CreateBattle(1, 1);
    dungeons->AddToDeck(card);
    bool again = false;
    const auto before = Count("dungeon.processBoss");
    dungeons->BossComplete(
        1, 0, [&](const Drops&) { again = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Count("dungeon.processBoss") > before; })) << Diagnostics();
    RunForReal(0.3);
    EXPECT_FALSE(again);
    EXPECT_EQ(dungeons->GetAvailableBossIndex(1), 1);
}

}  // namespace
}  // namespace kestrune::integration
