/*
 * Checks the dungeon rules of DungeonController without a server: card values, battle rounds, rest
 * times, progress records and reward claims. The fixture loads a small library, gives the player
 * four cards and fixes the clock, so hits and times can be stated as exact numbers. Requests go to
 * a fake that notes each call as text and keeps its callbacks; a test compares the notes and then
 * plays the server by calling a kept callback. An answer can be played only after its request was
 * made. Progress builds the records such answers carry.
 */
#include "ui/dungeons/DungeonController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/drops/Drops.h"
#include "content/library/BossLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/SystemClock.h"
#include "player/CharactersController.h"
#include "player/DungeonLocalData.h"
#include "player/FeatureControllerFixture.h"
#include "server/responses/CharGetModificatorCountResponse.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/DungeonGetResponse.h"
#include "server/responses/DungeonProcessBossResponse.h"
#include "server/responses/DungeonStartResponse.h"
#include "ui/dungeons/IDungeonRequests.h"

namespace kestrune::ui {
namespace {

using Character = CharactersData::Character;

// A fixed present, so that the end of a rest can be compared exactly, as kNow + 600.
constexpr std::int64_t kNow = 1'700'000'000;

// Dungeon 1 has bosses 1 (two attacks) and 2 (three attacks); dungeon 2 scales no rarity but
// Common. Elements: 1 hits 2 for 1.5 and 4 for 0.3; 2 hits 1 for 0.5. Cards 101 and 102 are
// Rare (scale 1.25 in dungeon 1); 103 is Common; 999 has no element.
constexpr const char* kLibrary = R"({
    "char": [{"id": 101, "rarity": 2}, {"id": 102, "rarity": 2}, {"id": 103, "rarity": 1},
             {"id": 999, "rarity": 2}],
    "dungeon": [{"id": 1, "bosses": [{"boss": 1, "winDrop": []}, {"boss": 2, "winDrop": []}],
                 "charRarityScales": [{"value": 1.25, "charRarity": 2}]},
                {"id": 2, "bosses": [{"boss": 1, "winDrop": []}],
                 "charRarityScales": [{"value": 10.0, "charRarity": 1}]}],
    "boss": [{"id": 1, "hp": 100, "attacks": [{"power": 50, "element": 1},
                                              {"power": 7, "element": 2}]},
             {"id": 2, "hp": 5, "attacks": [{"power": 10, "element": 1},
                                            {"power": 20, "element": 1},
                                            {"power": 30, "element": 1}]}],
    "dungeonElement": [
        {"id": 1, "multipliers": [{"value": 1.0, "target": 1}, {"value": 1.5, "target": 2},
                                  {"value": 1.0, "target": 3}, {"value": 0.3, "target": 4}],
         "chars": [{"char": 101}, {"char": 103}]},
        {"id": 2, "multipliers": [{"value": 0.5, "target": 1}, {"value": 1.0, "target": 2},
                                  {"value": 1.0, "target": 3}, {"value": 1.0, "target": 4}],
         "chars": [{"char": 102}]}],
    "control": {"client": {"dungeon": {"charRecoveryDuration": 600, "modsFactor": 2,
                                       "cardHpMultiplier": 10}}}})";

// Records every request and keeps its callback for the test to answer.
class FakeDungeonRequests final : public IDungeonRequests {
public:
    void DungeonGet(std::int32_t dungeonId, Callback<DungeonGetResponse> callback) override {
        // Calls are noted as short text, so a test can compare the whole history at once, with
        // arguments and order. The callback kept here replaces the one before it: only the latest
        // request of this kind can be answered.
        calls.push_back("get " + std::to_string(dungeonId));
        onGet = std::move(callback);
    }
    void DungeonStart(std::int32_t dungeonId, Callback<DungeonStartResponse> callback) override {
        calls.push_back("start " + std::to_string(dungeonId));
        onStart = std::move(callback);
    }
    void DungeonProcessBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                            const std::vector<std::string>& cards, std::int32_t revives,
                            Callback<DungeonProcessBossResponse> callback,
                            Failed onFailed) override {
        // The note holds dungeon, boss index, cards in deck order and revives. Cards b and a
        // against index 1 after one revive give "processBoss 1 1 [b;a;] 1".
        std::string call =
            "processBoss " + std::to_string(dungeonId) + " " + std::to_string(bossIndex) + " [";
        for (const auto& card : cards) call += card + ";";
        calls.push_back(call + "] " + std::to_string(revives));
        onBoss = std::move(callback);
        onBossFailed = std::move(onFailed);
    }
    void DungeonHackDefeatBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                               Callback<DungeonProcessBossResponse> callback,
                               Failed onFailed) override {
        calls.push_back("hackDefeatBoss " + std::to_string(dungeonId) + " " +
                        std::to_string(bossIndex));
        // Shares its two slots with DungeonProcessBoss, so the latest of either request is the one
        // that gets answered.
        onBoss = std::move(callback);
        onBossFailed = std::move(onFailed);
    }
    void DungeonComplete(std::int32_t dungeonId, Callback<DungeonCompleteResponse> callback,
                         Failed onFailed) override {
        calls.push_back("complete " + std::to_string(dungeonId));
        onComplete = std::move(callback);
        onCompleteFailed = std::move(onFailed);
    }
    void CharGetModificatorCount(const std::string& charId,
                                 Callback<CharGetModificatorCountResponse> callback) override {
        calls.push_back("mods " + charId);
        // Several of these requests are open at the same time, so their callbacks are collected in
        // request order. A test can then answer them out of order by index.
        onMods.push_back(std::move(callback));
    }

    std::vector<std::string> calls;
    Callback<DungeonGetResponse> onGet;
    Callback<DungeonStartResponse> onStart;
    Callback<DungeonProcessBossResponse> onBoss;
    Failed onBossFailed;
    Callback<DungeonCompleteResponse> onComplete;
    Failed onCompleteFailed;
    std::vector<Callback<CharGetModificatorCountResponse>> onMods;
};

// Builds one dungeon's progress as the server reports it, from pairs of boss index and beaten
// flag.
UserDungeonItemResponse Progress(std::int32_t id, std::vector<std::pair<int, bool>> bosses,
                                 bool mainDropComplete = false) {
    UserDungeonItemResponse info;
    info.id = id;
    info.mainDropComplete = mainDropComplete;
    // The boss list is optional and is made present even without bosses, so Progress(1, {}) is a
    // record with an empty list and not one with the list missing.
    info.bossData.emplace();
    for (const auto& [index, beaten] : bosses) {
        UserDungeonItemResponse::BossDataItem boss;
        boss.index = index;
        boss.bossDropComplete = beaten;
        info.bossData->push_back(boss);
    }
    return info;
}

// Holds everything the controller works on, so tests can change the player's cards, the local rest
// records, the boss's attack and the clock directly and see the effect through the controller.
class DungeonControllerTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        clock = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}});
        // The clock source is global to the process, so TearDown has to reset it or later tests
        // would run at the fixed time.
        engine::SystemClock::SetSource(clock);
        auto document = LibrariesData::Parse(kLibrary);
        characterLibrary.Load(document);
        dungeons.Load(document);
        bosses.Load(document);
        elements.Load(document);
        control.Load(document);
        // Each entry is card id, library id and level. The level sets the hp: with
        // cardHpMultiplier 10, a has 30, b has 20 and c has 10.
        for (const auto& [id, libId, level] : std::vector<std::tuple<std::string, int, int>>{
                 {"a", 101, 3}, {"b", 102, 2}, {"c", 103, 1}, {"x", 999, 1}}) {
            Character card;
            card.Id = id;
            card.LibId = libId;
            card.Level = level;
            card.State = ECharState::Collection;
            player->ServerData().Characters.Characters.push_back(card);
        }
        characters = std::make_shared<CharactersController>(player, nullptr, nullptr);
        requests = std::make_shared<FakeDungeonRequests>();
        // The test keeps its own hold on requests, to read the calls and play the answers.
        controller = std::make_shared<DungeonController>(player, characters, requests);
    }

    void TearDown() override {
        // The controllers are released while the fixed clock and the player are still in place.
        controller.reset();
        characters.reset();
        engine::SystemClock::Reset();
        FeatureControllerTest::TearDown();
    }

    // Gives the player's own record, not a copy. The lookup result is dereferenced without a
    // check, so only a, b, c and x may be asked for.
    Character& Card(const std::string& id) { return *characters->GetCharacter(id); }
    DungeonLocalData& Local() { return player->LocalData().Dungeon; }
    // Replaces the attack the battle has drawn, so that hits do not depend on the shuffle. It
    // needs a current battle, and a later StartBattle or NewRound draws over it.
    void SetBossAttack(std::int32_t power, std::int32_t element) {
        controller->CurrentBattle->CurrentBossAttack = BossLibItem::AttackData{power, element};
    }
    // Plays the server's answer to the last DungeonGet, so GetDungeonsInfo has to be called first.
    void AnswerGet(std::vector<UserDungeonItemResponse> infos) {
        DungeonGetResponse answer;
        answer.dungeons = std::move(infos);
        requests->onGet(answer);
    }

    std::shared_ptr<engine::FixedSystemClock> clock;
    CharacterLibrary characterLibrary;
    DungeonLibrary dungeons;
    BossLibrary bosses;
    DungeonElementLibrary elements;
    ControlLibrary control;
    std::shared_ptr<CharactersController> characters;
    std::shared_ptr<FakeDungeonRequests> requests;
    std::shared_ptr<DungeonController> controller;
};

TEST_F(DungeonControllerTest, CardValuesFollowLevelModsAndRarityScale) {
    // Level 3 times cardHpMultiplier 10.
    EXPECT_EQ(controller->GetMaxCharacterHp(Card("a")), 30);
    // No count and a count of 0 both use 1: ceil(1.25 * 2) = 3.
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("a"), 1, false), 3);
    // An explicit count of 0 must not bring the attack down to 0. With modsFactor 2, one modifier
    // gives 1.25 * 2 = 2.5, rounded up to 3.
    controller->AddModsToChar("b", 0);
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("b"), 1, false), 3);
    // Three modifiers: ceil(1.25 * 6) = 8.
    controller->AddModsToChar("a", 2);
    // Counts add up instead of replacing each other: 2 + 1 = 3, so the attack is 1.25 * 6 = 7.5,
    // rounded up to 8.
    controller->AddModsToChar("a", 1);
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("a"), 1, false), 8);
    // A rarity the dungeon does not scale, and an unknown dungeon, give 0.
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("c"), 1, false), 0);
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("a"), 2, false), 0);
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("a"), 77, false), 0);
}

TEST_F(DungeonControllerTest, HitsAreSinglePrecisionProductsRoundedUp) {
    // The attacker's element comes first and the target's second, and the table is not symmetric:
    // 1 against 2 gives 1.5, 2 against 1 gives 0.5.
    EXPECT_FLOAT_EQ(controller->GetElementsBattleFactor(1, 2), 1.5f);
    EXPECT_FLOAT_EQ(controller->GetElementsBattleFactor(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(controller->GetElementsBattleFactor(9, 1), 0.0f) << "no such element";

    // SetBossAttack below writes into the current battle, so one has to exist.
    controller->CreateBattle(1, 1);
    DungeonController::DeckCharacter card;
    card.Character = Card("a");  // element 1
    struct Case {
        std::int32_t attack;
        std::int32_t bossElement;
        std::int32_t hit;
    };
    // The first case pins the precision. As a float, 0.3 lies slightly above 0.3, so 50 * 0.3
    // comes out just over 15 and rounds up to 16; in double precision it would be 15. The others
    // are 7 * 1.5 = 10.5, up to 11, an exact 7 that stays 7, and 0.
    for (const Case& c : {Case{50, 4, 16}, Case{7, 2, 11}, Case{7, 1, 7}, Case{0, 2, 0}}) {
        SCOPED_TRACE(c.attack);
        card.Attack = c.attack;
        // Only the element matters for the card's hit; the power of 1 plays no part.
        SetBossAttack(1, c.bossElement);
        EXPECT_EQ(controller->GetCardAttackFullValue(card), c.hit);
    }
    // A card without element never hits.
    card.Character = Card("x");
    card.Attack = 100;
    // Card x is in no element's list of cards, so even an attack of 100 comes to 0.
    EXPECT_EQ(controller->GetCardAttackFullValue(card), 0);
}

TEST_F(DungeonControllerTest, ARoundHitsTheBossAndTheBossAnswers) {
    controller->CreateBattle(1, 2);  // 5 hp
    controller->AddModsToChar("a", 3);
    controller->AddToDeck(Card("a"));  // attack 8, hp 30, element 1
    // Adding the same card again is ignored, which the size check below confirms.
    controller->AddToDeck(Card("a"));
    ASSERT_EQ(controller->GetDeck().size(), 1u) << "a card joins once";
    controller->StartBattle();
    ASSERT_TRUE(controller->CurrentBattle->IsStarted);
    // Set after StartBattle, because starting the battle draws an attack of its own.
    SetBossAttack(40, 1);

    // Both sides have element 1, factor 1.0, so the card hits for 8 against 5 hp and the boss
    // stops at 0 instead of -3.
    controller->CardAttack(controller->GetDeck()[0]);
    EXPECT_EQ(controller->CurrentBattle->BossHp, 0) << "never below 0";
    controller->BossAttack(Card("a"));
    // The answer of 40 exceeds the card's 30 hp, and the card stops at 0 as well.
    EXPECT_EQ(controller->GetDeck()[0].Hp, 0) << "the boss answers even at 0 hp";
    // Both sides are down at once, so this fixes the order of the checks: the boss is looked at
    // before the deck.
    EXPECT_EQ(controller->CheckBattleResult(), 1) << "a boss at 0 wins over a dead deck";
}

// The result is 1 for a win, 0 while the fight goes on and -1 for a loss. A loss needs the whole
// deck down: with a at 0 and b alive the result is still 0.
TEST_F(DungeonControllerTest, BattleResult) {
    controller->CreateBattle(1, 1);
    EXPECT_EQ(controller->CheckBattleResult(), -1) << "an empty deck is lost";
    controller->AddToDeck(Card("a"));
    controller->AddToDeck(Card("b"));
    EXPECT_EQ(controller->CheckBattleResult(), 0);
    controller->ChangeCharacterHp(Card("a"), -1000);
    EXPECT_EQ(controller->GetDeck()[0].Hp, 0);
    EXPECT_EQ(controller->CheckBattleResult(), 0);
    controller->ChangeCharacterHp(Card("b"), 5);
    // Card b starts at 20, its maximum at level 2, and 5 more gives 25.
    EXPECT_EQ(controller->GetDeck()[1].Hp, 25) << "no upper bound";
    controller->KillAllCards();
    EXPECT_EQ(controller->CheckBattleResult(), -1);
}

TEST_F(DungeonControllerTest, MostEffectiveCardSkipsWaitingDeadAndZeroHits) {
    controller->CreateBattle(1, 1);
    // With an empty deck there is no card to suggest, so callers must expect null.
    EXPECT_EQ(controller->GetMostEffectiveCard(), nullptr);
    // Card c is Common, which dungeon 1 does not scale. It stays in the deck as the living card
    // that may not be suggested.
    controller->AddToDeck(Card("c"));  // attack 0
    controller->AddToDeck(Card("a"));  // element 1, attack 3
    controller->AddToDeck(Card("b"));  // element 2, attack 3
    SetBossAttack(1, 4);               // 1 vs 4: 0.3 -> 1; 2 vs 4: 1.0 -> 3
    ASSERT_NE(controller->GetMostEffectiveCard(), nullptr);
    EXPECT_EQ(controller->GetMostEffectiveCard()->Character.Id, "b");
    // Elements 1 and 2 both have factor 1.0 against 3, so both cards hit for 3 and deck order
    // decides.
    SetBossAttack(1, 3);  // both hit 3: the earlier wins
    EXPECT_EQ(controller->GetMostEffectiveCard()->Character.Id, "a");
    // The deck order is c, a, b, so index 1 is a and index 2 is b.
    controller->GetDeck()[1].IsWaiting = true;
    EXPECT_EQ(controller->GetMostEffectiveCard()->Character.Id, "b");
    controller->GetDeck()[2].IsDead = true;
    // Card c is alive and not waiting, yet its hit of 0 rules it out, so nothing is left to
    // suggest.
    EXPECT_EQ(controller->GetMostEffectiveCard(), nullptr);
}

TEST_F(DungeonControllerTest, EachAttackOncePerPassThenReshuffled) {
    controller->CreateBattle(1, 2);
    controller->AddToDeck(Card("a"));
    // The attacks come in shuffled order, so they are gathered without regard to order. A multiset
    // also keeps repeats, so an attack drawn twice would show.
    std::multiset<std::int32_t> pass;
    controller->StartBattle();
    pass.insert(controller->CurrentBattle->CurrentBossAttack->power);
    // StartBattle has drawn the first of the three attacks, so two more rounds finish the pass.
    for (int round = 2; round <= 3; ++round) {
        controller->NewRound();
        pass.insert(controller->CurrentBattle->CurrentBossAttack->power);
    }
    EXPECT_EQ(pass, (std::multiset<std::int32_t>{10, 20, 30}));
    // Drawing takes the attack out of the queue, and the queue is not refilled until the next draw
    // needs it.
    EXPECT_TRUE(controller->CurrentBattle->BossAttacks.empty());
    controller->NewRound();
    // The queue was refilled with all three attacks and one was drawn at once, which leaves two.
    EXPECT_EQ(controller->CurrentBattle->BossAttacks.size(), 2u) << "a new pass";
}

TEST_F(DungeonControllerTest, ReviveRestoresTheDeckButNotTheBoss) {
    controller->CreateBattle(1, 1);
    controller->AddToDeck(Card("a"));
    controller->StartBattle();
    controller->CurrentBattle->BossHp = 40;
    // Boss 1 has two attacks: StartBattle drew one and this round draws the other, so the queue is
    // empty before the revive.
    controller->NewRound();
    controller->KillAllCards();
    ASSERT_EQ(controller->CheckBattleResult(), -1);
    controller->RestartBattle();
    // The damage already done stays: the boss keeps 40 of its 100 hp.
    EXPECT_EQ(controller->CurrentBattle->BossHp, 40);
    EXPECT_EQ(controller->GetDeck()[0].Hp, 30);
    EXPECT_EQ(controller->GetDeck()[0].Attack, 3);
    EXPECT_EQ(controller->CurrentBattle->Revives, 1);
    EXPECT_TRUE(controller->CurrentBattle->IsStarted);
    // The restart filled the queue with both attacks and drew one of them. Going on with the old,
    // empty queue would not leave one behind.
    EXPECT_EQ(controller->CurrentBattle->BossAttacks.size(), 1u) << "drawn from a new queue";
}

TEST_F(DungeonControllerTest, OnlyAStartedBattleSendsItsCardsToRest) {
    controller->CreateBattle(1, 1);
    controller->AddToDeck(Card("a"));
    // Leaving before StartBattle costs nothing: the battle is dropped and no rest is written.
    controller->CancelBattle();
    EXPECT_EQ(controller->CurrentBattle, nullptr);
    EXPECT_TRUE(Local().Characters.empty());

    controller->CreateBattle(1, 1);
    controller->AddToDeck(Card("a"));
    controller->AddToDeck(Card("b"));
    controller->StartBattle();
    controller->LoseBattle();
    // The loss counts as an attempt; the win at the end of this test sets the count back to 0.
    EXPECT_EQ(controller->GetAttempt(), 1);
    ASSERT_EQ(Local().Characters.size(), 2u);
    EXPECT_EQ(Local().Characters[0].Id, "a");
    EXPECT_EQ(Local().Characters[1].Id, "b");
    // The rest lasts charRecoveryDuration, 600 seconds from the fixed present.
    EXPECT_EQ(Local().Characters[0].TimeoutEnd, kNow + 600);

    // The value is the second the rest ends, not the time left; 0 means the card is not resting.
    EXPECT_EQ(controller->GetCharacterRestTime("a"), kNow + 600);
    EXPECT_EQ(controller->GetCharacterRestTime("c"), 0);
    clock->Advance(std::chrono::seconds{600});
    EXPECT_EQ(controller->GetCharacterRestTime("a"), kNow + 600) << "until the end second";
    clock->Advance(std::chrono::seconds{1});
    EXPECT_EQ(controller->GetCharacterRestTime("a"), 0);
    // Both rests have run out by now, but only a was asked about. Asking removes that card's
    // record alone, so b's is still stored.
    EXPECT_EQ(Local().Characters.size(), 1u) << "the expired record is gone";

    controller->ForceRecoveryCharacter(Card("b"));
    // The second call finds no record and must leave things as they are.
    controller->ForceRecoveryCharacter(Card("b"));
    EXPECT_TRUE(Local().Characters.empty());

    controller->CreateBattle(1, 1);
    controller->StartBattle();
    // A battle with an empty deck can still be started and won, so no card goes to rest here.
    controller->WinBattle();
    EXPECT_EQ(controller->GetAttempt(), 0);
}

TEST_F(DungeonControllerTest, DeckEditing) {
    EXPECT_TRUE(controller->GetDeck().empty()) << "no battle";
    // Without a battle there is no deck, and the card is dropped without an error.
    controller->AddToDeck(Card("a"));
    EXPECT_FALSE(controller->InDeck("a")) << "no battle to join";
    controller->CreateBattle(1, 1);
    controller->AddToDeck(Card("a"));
    controller->AddToDeck(Card("b"));
    EXPECT_TRUE(controller->InDeck("b"));
    controller->RemoveFromDeck(Card("a"));
    // Card c is not in the deck, so removing it changes nothing.
    controller->RemoveFromDeck(Card("c"));
    ASSERT_EQ(controller->GetDeck().size(), 1u);
    EXPECT_EQ(controller->GetDeck()[0].Character.Id, "b");
    // The index is the position of the current battle's boss within the dungeon asked about. Boss
    // 1 comes first in both dungeons, so both give 0.
    EXPECT_EQ(controller->GetBossIndex(1), 0);
    EXPECT_EQ(controller->GetBossIndex(2), 0);
    controller->CreateBattle(1, 2);
    EXPECT_TRUE(controller->GetDeck().empty()) << "a new battle";
    EXPECT_EQ(controller->GetBossIndex(1), 1);
    // Dungeon 2 does not list boss 2, which gives -1.
    EXPECT_EQ(controller->GetBossIndex(2), -1);
    // Works out the values the card would have in dungeon 1 without adding it: the deck is still
    // empty afterwards.
    const auto deckCard = controller->GetDeckCharacter(Card("a"), 1);
    EXPECT_EQ(deckCard.Hp, 30);
    EXPECT_EQ(deckCard.Attack, 3);
    EXPECT_TRUE(controller->GetDeck().empty());
}

TEST_F(DungeonControllerTest, ProgressArrivesAndMerges) {
    int raised = 0;
    auto subscription = controller->OnDungeonsInfoGet().Subscribe([&] { ++raised; });
    controller->GetDungeonsInfo();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"get -1"});
    // Sending the request is not enough; the flag turns only when the answer arrives, which also
    // raises the event once.
    EXPECT_FALSE(controller->DungeonsInfoGetDone());
    AnswerGet({Progress(1, {{0, true}, {1, false}})});
    EXPECT_TRUE(controller->DungeonsInfoGetDone());
    EXPECT_EQ(raised, 1);

    struct Case {
        std::vector<std::pair<int, bool>> bosses;
        std::int32_t available;
    };
    EXPECT_EQ(controller->GetAvailableBossIndex(2), 0) << "no record";
    // The available boss is the first one not yet beaten. An empty list gives 0, and with both
    // beaten the result is 2, one past the last index, so it must not be used as an index
    // unchecked.
    for (const Case& c : {Case{{}, 0}, Case{{{0, true}, {1, false}}, 1},
                          Case{{{0, true}, {1, true}}, 2}, Case{{{0, false}}, 0}}) {
        controller->UpdateDungeonInfo({Progress(1, c.bosses)}, false);
        EXPECT_EQ(controller->GetAvailableBossIndex(1), c.available);
    }

    // With false, the records given are merged in and dungeon 1 stays; with true, below, they
    // replace the whole list.
    controller->UpdateDungeonInfo({Progress(2, {})}, false);
    EXPECT_EQ(controller->DungeonsInfo().size(), 2u) << "a new dungeon is appended";
    controller->UpdateDungeonInfo({Progress(2, {{0, true}})}, true);
    ASSERT_EQ(controller->DungeonsInfo().size(), 1u) << "updateAll drops the missing ones";
    EXPECT_EQ(controller->DungeonsInfo()[0].id, 2);
    EXPECT_EQ(controller->GetAvailableBossIndex(2), 1);

    bool started = false;
    controller->StartDungeon(1, [&] { started = true; });
    DungeonStartResponse answer;
    answer.dungeons = std::vector{Progress(1, {})};
    requests->onStart(answer);
    EXPECT_TRUE(started);
    // Dungeon 1 was dropped by the full update above, so finding it again shows that the start
    // answer is merged into the progress.
    EXPECT_NE(controller->GetDungeonInfo(1), nullptr);
}

TEST_F(DungeonControllerTest, DungeonCompletionIsClaimedOnlyWhenEveryBossIsBeaten) {
    controller->GetDungeonsInfo();
    AnswerGet({Progress(1, {{0, true}, {1, false}}), Progress(2, {{0, true}}, true)});

    std::vector<std::string> answers;
    // Notes each answer as text and adds " drops" when a drops pointer came with it, so one string
    // shows both arguments.
    const auto record = [&](bool complete, const Drops* drops) {
        answers.push_back(std::string(complete ? "complete" : "not") + (drops ? " drops" : ""));
    };
    controller->CheckDungeonComplete(1, record);
    // Its only boss is beaten, but the main drop has already been granted, so there is nothing
    // left to claim.
    controller->CheckDungeonComplete(2, record);  // already granted
    controller->CheckDungeonComplete(5, record);  // no record
    EXPECT_EQ(answers, (std::vector<std::string>{"not", "not", "not"}));
    // The three checks were answered from the stored progress: the only request is still the first
    // get.
    EXPECT_EQ(requests->calls, std::vector<std::string>{"get -1"});

    controller->UpdateDungeonInfo({Progress(1, {{0, true}, {1, true}})}, false);
    // A failed claim answers as one with nothing to claim, so that its waiter goes on.
    controller->CheckDungeonComplete(1, record);
    ASSERT_EQ(requests->calls.back(), "complete 1");
    requests->onCompleteFailed();
    EXPECT_EQ(answers.back(), "not");
    answers.clear();
    // A failed claim leaves the progress as it was, so asking again sends the claim again.
    controller->CheckDungeonComplete(1, record);
    ASSERT_EQ(requests->calls.back(), "complete 1");
    DungeonCompleteResponse done;
    // The answer carries the dungeon with its main drop granted. Once merged, that flag is what
    // keeps a later check from claiming again.
    auto granted = Progress(1, {{0, true}, {1, true}}, true);
    done.dungeons = std::vector{granted};
    requests->onComplete(done);
    EXPECT_EQ(answers.back(), "complete drops");
    EXPECT_TRUE(controller->GetDungeonInfo(1)->mainDropComplete);
}

TEST_F(DungeonControllerTest, AWinIsReportedWithTheDeckAndRevives) {
    controller->GetDungeonsInfo();
    AnswerGet({Progress(1, {})});
    controller->CreateBattle(1, 2);
    controller->AddToDeck(Card("b"));
    // Card b joins before a, so the report below must read b;a; in deck order.
    controller->AddToDeck(Card("a"));
    controller->StartBattle();
    // A restart counts as one revive, which is the last number in the report.
    controller->RestartBattle();
    int reported = 0;
    int refused = 0;
    controller->BossComplete(
        1, controller->GetBossIndex(1), [&](const Drops&) { ++reported; }, [&] { ++refused; });
    // Boss 2 is second in dungeon 1, so it is reported as index 1, not by its id.
    EXPECT_EQ(requests->calls.back(), "processBoss 1 1 [b;a;] 1");
    // A refused report is heard as such, and only by the failure callback.
    requests->onBossFailed();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(reported, 0);
    DungeonProcessBossResponse answer;
    answer.dungeons = std::vector{Progress(1, {{0, true}, {1, true}})};
    // The fake still holds the success callback of the same report, so both outcomes can be played
    // for one request.
    requests->onBoss(answer);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(controller->GetAvailableBossIndex(1), 2);

    // Brings the boss to 0 and marks the next report as a cheat: the next BossComplete goes out as
    // hackDefeatBoss, the one after it as an ordinary report.
    controller->HackWin();
    EXPECT_EQ(controller->CurrentBattle->BossHp, 0);
    controller->BossComplete(1, 1, nullptr, nullptr);
    EXPECT_EQ(requests->calls.back(), "hackDefeatBoss 1 1");
    controller->BossComplete(1, 1, nullptr, nullptr);
    // rfind with position 0 tests whether the text starts with "processBoss".
    EXPECT_EQ(requests->calls.back().rfind("processBoss", 0), 0u) << "the cheat is used once";
}

TEST_F(DungeonControllerTest, ModifierCountsOfCardsWithAnElement) {
    std::vector<std::string> raised;
    auto subscription =
        controller->OnModsCountGet.Subscribe([&](const std::string& id) { raised.push_back(id); });
    int done = 0;
    controller->GetCharsModsCount([&] { ++done; });
    // Card x belongs to no element, so no count is requested for it.
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"mods a", "mods b", "mods c"}));
    ASSERT_EQ(requests->onMods.size(), 3u);
    CharGetModificatorCountResponse answer;
    answer.totalModificators = 3;
    // The answers are played as c, a, b. Each card raises its event when its own answer comes,
    // while the final callback waits until none is open.
    requests->onMods[2](answer);
    requests->onMods[0](answer);
    EXPECT_EQ(done, 0);
    requests->onMods[1](answer);
    EXPECT_EQ(done, 1) << "after the last answer";
    EXPECT_EQ(raised, (std::vector<std::string>{"c", "a", "b"}));
    // The answered count is stored for the card: three modifiers give 1.25 * 6 = 7.5, rounded up
    // to 8.
    EXPECT_EQ(controller->GetCharacterAttackValue(Card("a"), 1, false), 8);
}

TEST_F(DungeonControllerTest, AnAnswerAfterTheControllerIsGoneIsDropped) {
    controller->GetDungeonsInfo();
    // A copy of the callback is held here, as a request still under way would hold it after the
    // controller is gone.
    auto onGet = requests->onGet;
    controller.reset();
    DungeonGetResponse answer;
    answer.dungeons = std::vector{Progress(1, {})};
    // There is no result to compare: the test passes if this call returns without touching the
    // destroyed controller.
    onGet(answer);
    SUCCEED();
}

TEST_F(DungeonControllerTest, ClearForgetsRestsAndTheBattle) {
    controller->CreateBattle(1, 1);
    controller->AddToDeck(Card("a"));
    controller->StartBattle();
    // Cancelling a started battle sends its card to rest, so Clear has a record to remove; the
    // battle created next gives it a current battle to drop.
    controller->CancelBattle();
    controller->CreateBattle(1, 1);
    controller->Clear();
    EXPECT_TRUE(Local().Characters.empty());
    EXPECT_EQ(controller->CurrentBattle, nullptr);
}

}  // namespace
}  // namespace kestrune::ui
