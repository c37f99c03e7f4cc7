#include "player/GameControllerFixture.h"

#include "content/drops/Price.h"
#include "content/drops/PriceData.h"
#include "content/library/LibrariesData.h"
#include "content/library/RateUsWindowLibrary.h"
#include "content/library/ShopLibrary.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/CharDestroyResponse.h"
#include "server/responses/NewsCompleteResponse.h"
#include "server/responses/ShopBuyResponse.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::testing {
namespace {

using testsupport::Reply;

// How a faulty answer reaches the client.
struct Fault {
    // Goes into SCOPED_TRACE, so a failed check inside a loop tells which fault was being played.
    const char* name;
    // Builds a new Reply at each call, so no test shares one with another.
    std::function<Reply()> reply;
};

// The same four faults serve bets, live battles, battle creation, modification and shop buys, so
// each of those tests meets a refusal, unreadable text, wrong types and a lost connection.
std::vector<Fault> Faults() {
    return {
        {"ServerRefusal", [] { return Reply(R"({"error":{"code":17,"message":"refused"}})"); }},
        {"MalformedAnswer", [] { return Reply("this is no JSON"); }},
        {"WrongFieldTypes",
         [] {
             // This parses as JSON but gives the wrong type for a field of each request the fault
             // loops send: status for a bet, char for a modification, battles for the live list,
             // battleId for a new battle and drop for a purchase.
             return Reply(
                 R"({"response":{"status":"one","char":7,"battles":"x","battleId":5,"drop":"x"}})");
         }},
        // The connection drops half-way: the last, since it opens the disconnection window.
        {"NetworkFailure",
         [] {
             // The 200 spaces make the body far longer than the point where it is cut, so the
             // connection ends inside the answer.
             return Reply(std::string(R"({"response":{"status":1}})") + std::string(200, ' '))
                 .CutAfter(10);
         }},
    };
}

class GameControllerActionsTest : public GameControllerTest {
protected:
    // Waits until every request sent so far has ended: the queue sends one at a time, so a
    // user sync that completes comes after them.
    void Settle() {
        bool done = false;
        requests->Sync([&done] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; })) << "the queue drains";
    }
    // Takes a whole Reply, which lets a test script a fault; Answers is used where a plain JSON
    // body will do.
    void Handle(const std::string& method, Reply reply) { server.Handle(PathOf(method), reply); }

    // Returns the record itself, so a test can replace the whole collection by assignment before
    // it makes the session.
    std::vector<CharactersData::Character>& Collection() {
        return player->ServerData().Characters.Characters;
    }
    // Writes the record directly. The tests call it before MakeGame, so the session starts with
    // this count.
    void SetEnergy(std::int32_t count) { player->ServerData().Energy.Count = count; }
};

// ---- Bets ----

TEST_F(GameControllerActionsTest, BetSpendsEnergyOnceAndCountsOnlyAcceptedBets) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;  // none: the energy does not suffice
        std::int32_t votes;
        EBetStatus status;
        std::int32_t bets;
    };
    // Each case starts with 3 energy. Four votes are too many and nothing is spent; two votes
    // leave 1 whatever the server says. Only the Actual answer adds to the total, and it adds the
    // votes, 2, not one per call.
    const Case cases[] = {
        {"NoEnergy", std::nullopt, 4, EBetStatus::NoEnergy, 0},
        {"Actual", R"({"response":{"status":1}})", 2, EBetStatus::Actual, 2},
        {"Expired", R"({"response":{"status":2}})", 2, EBetStatus::Expired, 0},
        {"Error", R"({"response":{"status":0}})", 2, EBetStatus::Error, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        SetEnergy(3);
        player->ServerData().TotalBets = 0;
        MakeGame();
        if (c.answer) Answers("battle.bet", *c.answer);
        // Requests of earlier cases stay in the log, so this case is measured from the count it
        // starts with.
        const auto sent = RequestsOf("battle.bet").size();
        std::optional<EBetStatus> status;
        game->BetBattle("b1", "a", c.votes, [&](EBetStatus s) { status = s; });
        if (!c.answer) {
            ASSERT_TRUE(status.has_value()) << "answered at once";
            EXPECT_EQ(*status, EBetStatus::NoEnergy);
            EXPECT_EQ(energy->Count(), 3);
            // A request that was wrongly queued would not be in the log yet; draining the queue
            // first makes the next check meaningful.
            Settle();
            EXPECT_EQ(RequestsOf("battle.bet").size(), sent) << "nothing sent";
            continue;
        }
        EXPECT_EQ(energy->Count(), 3 - c.votes) << "spent at once";
        EXPECT_EQ(energy->FakeCount(), energy->Count()) << "the HUD follows at once";
        ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
        EXPECT_EQ(*status, c.status);
        EXPECT_EQ(energy->Count(), 3 - c.votes) << "never given back, never taken twice";
        EXPECT_EQ(player->ServerData().TotalBets, c.bets);
        const auto bet = RequestsOf("battle.bet");
        ASSERT_EQ(bet.size(), sent + 1);
        EXPECT_EQ(QueryValue(bet.back(), "battleId"), "b1");
    }
}

// Of 5 energy, 2 are spent at the call and 3 must remain after every fault: a bet that fails is
// neither refunded nor added to the total.
TEST_F(GameControllerActionsTest, AFailedBetKeepsTheEnergySpentAndAnswersAnError) {
    for (const auto& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        game.reset();
        SetEnergy(5);
        player->ServerData().TotalBets = 0;
        MakeGame();
        Handle("battle.bet", fault.reply());
        std::vector<EBetStatus> answers;
        game->BetBattle("b1", "a", 2, [&](EBetStatus s) { answers.push_back(s); });
        Settle();
        // Comparing the whole list checks that the callback ran exactly once, as well as what it
        // was given.
        EXPECT_EQ(answers, std::vector<EBetStatus>{EBetStatus::Error});
        EXPECT_EQ(energy->Count(), 3);
        EXPECT_EQ(energy->FakeCount(), 3);
        EXPECT_EQ(player->ServerData().TotalBets, 0);
    }
    EXPECT_EQ(errorWindows->opened, std::vector<std::string>{"disconnection"})
        << "only the network failure opens a window";
}

TEST_F(GameControllerActionsTest, TutorialBetCountsAtOnceAndRefusesWithoutEnergy) {
    SetEnergy(2);
    MakeGame();
    Answers("tutorial.betBattle", R"({"response":{"status":1}})");
    bool answered = false;
    // Three votes against 2 energy: the call returns false and spends nothing, so the next bet of
    // 2 can still use up the full count.
    EXPECT_FALSE(
        game->BetTutorialBattle("b1", "a", true, 3, [&](const auto&) { answered = true; }));
    EXPECT_EQ(energy->Count(), 2);
    EXPECT_TRUE(game->BetTutorialBattle("b1", "a", true, 2, [&](const auto&) { answered = true; }));
    EXPECT_EQ(energy->Count(), 0);
    // Unlike BetBattle, which adds to the total only on an Actual answer, the tutorial bet adds
    // its 2 votes during the call; the check after the answer shows they are not added twice.
    EXPECT_EQ(player->ServerData().TotalBets, 2) << "before the answer";
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(player->ServerData().TotalBets, 2);
    // Two calls but one request: the refused bet sent nothing.
    EXPECT_EQ(RequestsOf("tutorial.betBattle").size(), 1u);
}

// ---- Battles to bet on ----

TEST_F(GameControllerActionsTest, BattleForBetSkipsBattlesEndingTooSoon) {
    // The first battle ends 90 later than the second and 95 later than the third, and it is the
    // only one that may be handed out.
    Answers("battle.getActive", R"({"response":{"battles":[
        {"id":"long","completeStamp":1800000100},
        {"id":"soon","completeStamp":1800000010},
        {"id":"sooner","completeStamp":1800000005}]}})");
    MakeGame();
    // The session asks for live battles by itself, so the cache fills without a call from the
    // test.
    ASSERT_TRUE(RunUntil([&] { return game->ActiveBattles().size() == 3; }));
    std::vector<std::string> got;
    game->GetBattleForBet([&](const ResponseBattle* b) { got.push_back(b ? b->id : "none"); });
    // No loop runs between the call and this check, so the battle came from the cache.
    EXPECT_EQ(got, std::vector<std::string>{"long"});
    // The battle handed out and the two that end too soon have all left the cache, which is why
    // the next call has to ask the server.
    EXPECT_TRUE(game->ActiveBattles().empty());
    const auto asked = RequestsOf("battle.getActive").size();

    // An empty cache asks the server again; a second empty answer means no battle.
    Answers("battle.getActive", R"({"response":{"battles":[]}})");
    game->GetBattleForBet([&](const ResponseBattle* b) { got.push_back(b ? b->id : "none"); });
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got.back(), "none");
    // Exactly one more request: an empty answer ends the search with a null battle and does not
    // start another round.
    EXPECT_EQ(RequestsOf("battle.getActive").size(), asked + 1);
    EXPECT_EQ(QueryValue(RequestsOf("battle.getActive").back(), "count"), "5");
}

// Every caller that asks while live battles are on their way is answered, in order: the first
// takes the battle, the next finds none left and asks the server once more.
TEST_F(GameControllerActionsTest, WhileLiveBattlesAreAskedEveryCallerIsAnswered) {
    Answers("battle.getActive",
            R"({"response":{"battles":[{"id":"b","completeStamp":1800009999}]}})");
    MakeGame();
    // Guards the setup: both callers below must arrive while the session's own request is still
    // open, or the test would not cover waiting at all.
    ASSERT_TRUE(game->IsGetActiveBattlesRequestInProcess());
    std::vector<std::string> got;
    game->GetBattleForBet(
        [&](const ResponseBattle* b) { got.push_back("first:" + (b ? b->id : "none")); });
    game->GetBattleForBet(
        [&](const ResponseBattle* b) { got.push_back("second:" + (b ? b->id : "none")); });
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    Settle();
    // The scripted server gives the same battle each time, so the second caller gets b as well.
    // Only the request count below shows that it came from a new request and not from the first
    // answer.
    EXPECT_EQ(got, (std::vector<std::string>{"first:b", "second:b"}));
    EXPECT_EQ(RequestsOf("battle.getActive").size(), 2u) << "the session's, then the second's";
}

TEST_F(GameControllerActionsTest, AFailedLiveBattleRequestEndsTheWait) {
    for (const auto& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        game.reset();
        // Set before MakeGame, because the session sends this request on its own as it starts and
        // the fault has to be in place by then.
        Handle("battle.getActive", fault.reply());
        MakeGame();
        std::vector<std::string> got;
        game->GetBattleForBet([&](const ResponseBattle* b) { got.push_back(b ? b->id : "none"); });
        Settle();
        EXPECT_FALSE(game->IsGetActiveBattlesRequestInProcess()) << "no flag stays set";
        // The waiting caller hears of the failure once, as a null battle, and no new request is
        // made on its behalf.
        EXPECT_EQ(got, std::vector<std::string>{"none"});
        const auto asked = RequestsOf("battle.getActive").size();

        // The next caller asks again, and is answered once the server is sound.
        Answers("battle.getActive",
                R"({"response":{"battles":[{"id":"b","completeStamp":1800009999}]}})");
        game->GetBattleForBet([&](const ResponseBattle* b) { got.push_back(b ? b->id : "none"); });
        ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
        EXPECT_EQ(got.back(), "b");
        EXPECT_EQ(RequestsOf("battle.getActive").size(), asked + 1);
    }
}

TEST_F(GameControllerActionsTest, AfterTheSessionEndedOnTheServerNoBetCallerWaits) {
    MakeGame();
    Settle();
    Answers("user.sync", R"({"error":{"code":6,"message":"stale session"}})");
    bool synced = false;
    requests->Sync([&synced] { synced = true; });
    // Waits for the point where the queue stops taking requests, not for the sync callback, since
    // that is the state the next call must meet.
    ASSERT_TRUE(RunUntil([&] { return !requests->AllowRequests(); }));
    std::vector<std::string> got;
    game->GetBattleForBet([&](const ResponseBattle* b) { got.push_back(b ? b->id : "none"); });
    // Answered within the call. No request can go out any more, so a caller left waiting would
    // never hear back.
    EXPECT_EQ(got, std::vector<std::string>{"none"});
    EXPECT_FALSE(game->IsGetActiveBattlesRequestInProcess());
}

// ---- Arena battles ----

TEST_F(GameControllerActionsTest, ABattleIsSearchedAtOnceAndPolledEveryFiveSecondsUntilItStarts) {
    // Follows one card from the call to a running fight. The state changes at the call, the battle
    // id comes with the answer, and the end stamp is set only when a poll reports an active
    // battle.
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    Answers("battle.create", R"({"response":{"battleId":"b1"}})");
    Answers("battle.getInfo", R"({"response":{"id":"b1","status":0,"arenaId":1}})");
    std::vector<std::int32_t> infos;
    auto subscription = game->OnBattleInfoGet.Subscribe(
        [&](const ResponseBattle& b) { infos.push_back(b.status); });
    bool done = false;
    game->StartBattle("a", *arenas.GetItem(1), [&] { done = true; });
    EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Battle) << "searching at once";
    EXPECT_EQ(characters->GetCharacter("a")->BattleId, "");
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(characters->GetCharacter("a")->BattleId, "b1");
    // The call names no arena question, and the request then carries -1 for it.
    EXPECT_EQ(QueryValue(RequestsOf("battle.create").back(), "arenaQuestionIndex"), "-1");

    RunFor(4.5);
    EXPECT_TRUE(RequestsOf("battle.getInfo").empty()) << "the first poll comes after 5 s";
    ASSERT_TRUE(RunUntil([&] { return infos.size() == 1; }));
    // Again just short of five seconds, now counted from the first poll's answer: polls are spaced
    // apart, not sent back to back.
    RunFor(4.5);
    EXPECT_EQ(RequestsOf("battle.getInfo").size(), 1u);
    // The answer changes between two polls, from status 0 to 1, which is what lets the second poll
    // find the battle started.
    Answers("battle.getInfo", R"({"response":{"id":"b1","status":1,"arenaId":1}})");
    ASSERT_TRUE(RunUntil([&] { return infos.size() == 2; }));
    EXPECT_EQ(infos, (std::vector<std::int32_t>{0, 1}));
    EXPECT_GT(characters->GetCharacter("a")->StateCompleteStamp, kNow) << "the fight runs";
    // Twelve seconds would hold two more polls at five-second steps, so a poll still running would
    // show up in the count.
    RunFor(12);
    Settle();
    EXPECT_EQ(RequestsOf("battle.getInfo").size(), 2u) << "an active battle ends the poll";
}

TEST_F(GameControllerActionsTest, AFailedBattleRequestPutsTheCardBackAndPollsNothing) {
    for (const auto& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        game.reset();
        Collection() = {Card("a", ECharState::Collection)};
        MakeGame();
        Handle("battle.create", fault.reply());
        // Taken per fault, because polls of earlier rounds would remain in the log.
        const auto polls = RequestsOf("battle.getInfo").size();
        bool done = false;
        game->StartBattle("a", *arenas.GetItem(1), [&] { done = true; });
        Settle();
        // Six seconds is past the moment a first poll would be sent, so an unchanged count means
        // that none was scheduled.
        RunFor(6);
        // The completion stands for a battle that was created; on failure it does not run, and the
        // caller can tell only from the card going back to Collection.
        EXPECT_FALSE(done);
        EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Collection);
        EXPECT_EQ(characters->GetCharacter("a")->BattleId, "");
        EXPECT_EQ(RequestsOf("battle.getInfo").size(), polls);
    }
}

TEST_F(GameControllerActionsTest, TheTutorialBattleStartsAfterTwoSecondsAndIsAskedTwice) {
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    Answers("tutorial.createTutorialBattle", R"({"response":{"battleId":"tb"}})");
    // The battle is active in the very first answer. An arena battle would end its poll there, but
    // the tutorial battle is asked about a second time.
    Answers("battle.getInfo", R"({"response":{"id":"tb","status":1,"arenaId":1}})");
    std::vector<std::int32_t> infos;
    auto subscription = game->OnBattleInfoGet.Subscribe(
        [&](const ResponseBattle& b) { infos.push_back(b.status); });
    std::optional<std::string> battleId;
    game->StartTutorialBattle("a", *arenas.GetItem(1),
                              [&](const std::string& id) { battleId = id; });
    ASSERT_TRUE(RunUntil([&] { return battleId.has_value(); }));
    EXPECT_EQ(*battleId, "tb") << "called before the battle starts";
    EXPECT_EQ(characters->GetCharacter("a")->BattleId, "tb");
    EXPECT_EQ(characters->GetCharacter("a")->StateCompleteStamp, 0) << "still searching";
    ASSERT_TRUE(RunUntil([&] { return infos.size() == 1; }));
    EXPECT_EQ(characters->GetCharacter("a")->StateCompleteStamp, kNow + 20) << "the tutorial fight";
    // Fifteen seconds is less than the twenty the fight lasts, so the second question must not
    // have been sent yet.
    RunFor(15);
    EXPECT_EQ(RequestsOf("battle.getInfo").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return infos.size() == 2; })) << "once more when the fight ends";
}

// ---- Cards ----

TEST_F(GameControllerActionsTest, AModificationShowsAtOnceAndTheAnswerReloadsTheCard) {
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    Answers("char.modify", R"({"response":{"char":{"id":"a","libId":10,"userId":1,"state":6,
        "stateCompleteStamp":1800000900,"level":1,"currentGeneration":{"id":"g1","modifiers":[3]},
        "pendingGeneration":{"id":"g2","modifiers":[4,5]}}}})");
    // The card shows as modifying before any answer. The answer then replaces the card, and its
    // end stamp, which the call could not know, proves the reload.
    game->StartCharacterModify("a", {4, 5});
    EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Modification);
    ASSERT_TRUE(RunUntil([&] { return !dungeon->modsAdded.empty(); }));
    // Two modifiers, 4 and 5, were started, and the dungeon is told their number under the card's
    // id once the answer is in.
    EXPECT_EQ(dungeon->modsAdded["a"], 2);
    EXPECT_EQ(characters->GetCharacter("a")->StateCompleteStamp, 1800000900) << "reloaded";
    const auto modify = RequestsOf("char.modify");
    ASSERT_EQ(modify.size(), 1u);
    EXPECT_EQ(QueryValue(modify[0], "modifiers"), "[4,5]");
}

// A failed modification is not rolled back, in contrast to a failed battle request, which returns
// the card to Collection. The dungeon hears nothing, as it is told only on a good answer.
TEST_F(GameControllerActionsTest, AFailedModificationLeavesTheCardModifying) {
    for (const auto& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        game.reset();
        dungeon->modsAdded.clear();
        Collection() = {Card("a", ECharState::Collection)};
        MakeGame();
        Handle("char.modify", fault.reply());
        game->StartCharacterModify("a", {4});
        Settle();
        EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Modification);
        EXPECT_TRUE(dungeon->modsAdded.empty());
    }
}

// Three steps in a fixed order: the answer's card is loaded, the caller is told, and only then
// does the modification with {8} begin. The callback therefore sees Collection, while the checks
// after it see Modification.
TEST_F(GameControllerActionsTest, ARegeneratedCardIsReloadedBeforeItsNewModificationStarts) {
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    Answers("char.regenerate", R"({"response":{"char":{"id":"a","libId":10,"userId":1,"state":3,
        "level":2,"currentGeneration":{"id":"g3","regenerationCount":1}}}})");
    std::optional<ECharState> stateWhenCalled;
    // The state is copied while the callback runs, because by the time the test looks again the
    // card has already moved on.
    game->StartCharacterRegenerate("a", {8},
                                   [&] { stateWhenCalled = characters->GetCharacter("a")->State; });
    EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Collection) << "nothing at once";
    ASSERT_TRUE(RunUntil([&] { return stateWhenCalled.has_value(); }));
    EXPECT_EQ(*stateWhenCalled, ECharState::Collection) << "the answer's card";
    EXPECT_EQ(characters->GetCharacter("a")->Level, 2);
    EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Modification);
    EXPECT_EQ(characters->GetCharacter("a")->PendingGeneration->Mods, std::vector<std::int32_t>{8});
}

// The card is removed after the callback returns, so a caller can still read it while handling the
// answer. Code that moves the removal earlier would hand callers a null card.
TEST_F(GameControllerActionsTest, ADestroyedCardLeavesAfterTheCallerHeardTheAnswer) {
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    Answers("char.destroy", R"({"response":{"events":[]}})");
    bool inCollectionWhenCalled = false;
    bool done = false;
    game->StartCharacterDestroy("a", [&](const CharDestroyResponse&) {
        inCollectionWhenCalled = characters->GetCharacter("a") != nullptr;
        done = true;
    });
    EXPECT_NE(characters->GetCharacter("a"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(inCollectionWhenCalled);
    EXPECT_EQ(characters->GetCharacter("a"), nullptr);
}

// ---- Prices and the shop ----

TEST_F(GameControllerActionsTest, APaidPriceLeavesRealAndDisplayedCountsAlike) {
    SetCurrencies(10, 100);
    MakeGame();
    Price price;
    price.Currency1.value = 4;
    price.Currency2.value = 30;
    std::string currency;
    // The second argument is an output: when the price cannot be paid, it names the currency that
    // falls short.
    EXPECT_TRUE(game->CheckPrice(price, currency));
    game->PayPrice(price);
    EXPECT_EQ(money->GetCount("currency1"), 6);
    EXPECT_EQ(money->GetCount("currency2"), 70);
    EXPECT_EQ(money->GetFakeCount("currency1"), 6);
    EXPECT_EQ(money->GetFakeCount("currency2"), 70);
    // After the payment 6 of currency1 are left, so a price of 7 fails on that currency although
    // currency2 would suffice.
    price.Currency1.value = 7;
    EXPECT_FALSE(game->CheckPrice(price, currency));
    EXPECT_EQ(currency, "currency1");
}

TEST_F(GameControllerActionsTest, AShopBuyCreditsAtOnceAndFliesWhenTheShopAsks) {
    SetCurrencies(10, 100);
    MakeGame();
    Answers("shop.buy", R"({"response":{"drop":[{"id":2,"currency2":40}]}})");
    std::vector<ResponseDrop> got;
    game->ShopBuy(7, 1,
                  [&](std::int32_t id, const ShopBuyResponse&, const std::vector<ResponseDrop>& d) {
                      EXPECT_EQ(id, 7);
                      got = d;
                  });
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0].currency2, 40);
    EXPECT_EQ(money->GetCount("currency2"), 140);
    // The real count rises to 140 with the answer, but the displayed one stays at 100 until
    // ShowFakeDrop is called for the shop's place, so the screen decides when the gain appears.
    EXPECT_EQ(money->GetFakeCount("currency2"), 100);
    EXPECT_TRUE(hud->flights.empty());
    game->ShowFakeDrop(EDropPlace::RequestShopBuy);
    EXPECT_EQ(money->GetFakeCount("currency2"), 140);
}

// A purchase the server does not grant runs the failure callback, never the answer's; the
// price given back restores what PayPrice took.
TEST_F(GameControllerActionsTest, AFailedShopBuyReportsItsFailureAndThePriceComesBack) {
    for (const auto& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        game.reset();
        SetCurrencies(10, 100);
        MakeGame();
        Handle("shop.buy", fault.reply());
        Price price;
        price.Currency1.value = 4;
        // The price is paid by the caller before the purchase; ShopBuy itself neither takes nor
        // returns it.
        game->PayPrice(price);
        bool answered = false;
        int failed = 0;
        game->ShopBuy(
            7, 1,
            [&](std::int32_t, const ShopBuyResponse&, const std::vector<ResponseDrop>&) {
                answered = true;
            },
            [&] { ++failed; });
        ASSERT_TRUE(RunUntil([&] { return failed > 0; }));
        // The wait above ends at the first failure report. Draining the queue gives a second
        // report, or a late answer, the chance to show before the counts are checked.
        Settle();
        EXPECT_FALSE(answered);
        EXPECT_EQ(failed, 1);
        // Still 10 - 4 = 6 after the failure: the money returns only when the caller passes the
        // same price to RefundPrice.
        EXPECT_EQ(money->GetCount("currency1"), 6);
        game->RefundPrice(price);
        EXPECT_EQ(money->GetCount("currency1"), 10);
        EXPECT_EQ(money->GetFakeCount("currency1"), 10) << "the HUD follows";
    }
}

// ---- Quests ----

TEST_F(GameControllerActionsTest, QuestClaimsAreMarkedAndAnsweredBeforeTheServer) {
    auto& week = player->ServerData().DailyQuest;
    week.LibId = 1;
    week.EndStamp = kNow + 3600;
    // The list of days is optional and starts unset here, so it must be given a value before the
    // first day is reached through it.
    week.Days = std::vector<DailyQuestData::Day>(1);
    DailyQuestData::Day::Quest quest;
    quest.QuestId = 7;
    quest.Condition = 1;
    quest.Progress = 1;
    // With progress 1 of 1 and state 2 the quest counts as ready to claim, which the claim below
    // depends on.
    quest.State = 2;
    (*week.Days)[0].Quests.push_back(quest);
    MakeGame();
    Handle("questWeek.questReward", Reply(R"({"error":{"code":17}})"));
    bool done = false;
    game->GetQuestWeekQuestReward(7, [&] { done = true; });
    // The caller is answered within the call, so it cannot learn of the refusal that follows.
    EXPECT_TRUE(done) << "before the answer";
    EXPECT_TRUE(dailyQuests->GetAllDropReadyQuests().empty()) << "claimed at once";
    Settle();
    EXPECT_TRUE(dailyQuests->GetAllDropReadyQuests().empty()) << "a refusal keeps it claimed";
    EXPECT_EQ(RequestsOf("questWeek.questReward").size(), 1u);
}

TEST_F(GameControllerActionsTest, TheWeeklyProgrammeIsMadeOrClosedAtSessionStart) {
    struct Case {
        const char* name;
        std::function<void()> week;
        std::vector<std::string> methods;
        std::vector<std::string> windows;
    };
    // Builds a week with one day and one quest that is either ready to claim or untouched; the end
    // stamp decides whether the week is running or over.
    auto setWeek = [this](std::int32_t end, bool claimable) {
        auto& week = player->ServerData().DailyQuest;
        // Starts from an empty record, so no quest of the previous case is left over.
        week = DailyQuestData{};
        week.LibId = 1;
        week.EndStamp = end;
        week.Days = std::vector<DailyQuestData::Day>(1);
        DailyQuestData::Day::Quest quest;
        quest.QuestId = 7;
        quest.Condition = 1;
        quest.Progress = claimable ? 1 : 0;
        quest.State = claimable ? 2 : 0;
        (*week.Days)[0].Quests.push_back(quest);
    };
    // Each case lists the questWeek requests a new session must send, in order. A running week
    // sends none even with a reward waiting, and an expired one collects leftover rewards before
    // it is completed.
    const std::vector<Case> cases = {
        {"NoProgramme",
         [&] { player->ServerData().DailyQuest = DailyQuestData{}; },
         {"questWeek.generate"},
         {}},
        {"Running", [&] { setWeek(kNow + 60, true); }, {}, {}},
        {"ExpiredWithNothingToClaim",
         [&] { setWeek(kNow - 60, false); },
         {"questWeek.complete"},
         {}},
        {"ExpiredWithRewardsLeft",
         [&] { setWeek(kNow - 60, true); },
         {"questWeek.questListReward", "questWeek.complete"},
         {"offlineReward:daily_quest"}},
    };
    Answers("questWeek.complete", R"({"response":{}})");
    Answers("questWeek.questListReward", R"({"response":{"drop":[{"id":2,"currency2":5}]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        windows->opened.clear();
        tutorial->cleared.clear();
        c.week();
        const auto before = MethodsReceived().size();
        MakeGame();
        Settle();
        // An answer handled during the first wait may send a further request behind the sync; the
        // second wait covers that one.
        Settle();
        std::vector<std::string> methods;
        const auto all = MethodsReceived();
        // Looks only at what this session sent and keeps the weekly methods, since starting a
        // session sends other requests too.
        for (auto i = before; i < all.size(); ++i) {
            if (all[i].starts_with("questWeek.")) methods.push_back(all[i]);
        }
        EXPECT_EQ(methods, c.methods);
        EXPECT_EQ(windows->Opened(), c.windows);
        if (std::string(c.name).starts_with("Expired")) {
            // Both expired cases clear the same three entries in this order, whether or not
            // rewards were left.
            EXPECT_EQ(tutorial->cleared, (std::vector<std::int32_t>{4, 3, 2}));
        }
    }
}

// ---- News ----

TEST_F(GameControllerActionsTest, ReadNewsAreMarkedShownOnTheAnswer) {
    MakeGame();
    Answers("news.complete", R"({"response":{"user":{"news":[{"id":3,"viewCount":1}]}}})");
    bool done = false;
    game->NewsComplete({3, 4}, [&](const NewsCompleteResponse&) { done = true; });
    EXPECT_FALSE(news->IsShown(3));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(news->IsShown(3));
    // The answer lists only item 3, yet 4 is shown as well: the ids passed to the call are marked,
    // not just those the server returns.
    EXPECT_TRUE(news->IsShown(4));
}

// ---- Write-off lines ----

TEST_F(GameControllerActionsTest, WriteOffTextsNameWhatWasSpent) {
    ShopLibrary shop;
    shop.Load(ParseContentDocument(R"({"shop":[
        {"id":5,"type":9,"price":[{"id":1,"data":{"currency1":3}},{"id":2,"data":{"currency2":0}}]},
        {"id":6,"type":9}]})"));
    Price price;
    price.Currency1.value = 2;
    price.Currency2.value = 9;
    EXPECT_EQ(GameController::BetWriteOffText("bet", 3), "bet write off : energy -3");
    // Item 5 also has a currency2 price of 0, and the line leaves it out.
    EXPECT_EQ(GameController::ShopWriteOffText("shop", 5), "shop write off : currency1 -3");
    EXPECT_EQ(GameController::ShopWriteOffText("shop", 6), "") << "no price, no line";
    EXPECT_EQ(GameController::CharacterDestroyWriteOffText("destroy", "a"),
              "destroy write off : cardId a -1");
    // The price is a Price object here, not a shop id, and both of its amounts appear, joined by a
    // semicolon.
    EXPECT_EQ(GameController::CharacterModifySpeedUpWriteOffText("speedUp", "a", price),
              "speedUp write off : cardId a price = currency1:2; currency2:9");
    EXPECT_EQ(GameController::ModifierDestroyWriteOffText("destroy", 4, 2),
              "destroy write off : modifierId 4 -2");
    MakeGame(false);
    // An empty list of modifiers gives an empty text, as an item without a price does.
    EXPECT_EQ(game->CharModifyWriteOffText("modify", {}, "a"), "");
}

// ---- Lifetime ----

TEST_F(GameControllerActionsTest, AnAnswerAfterTheSessionEndedChangesNothing) {
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    Answers("battle.create", R"({"response":{"battleId":"b1"}})");
    bool done = false;
    game->StartBattle("a", *arenas.GetItem(1), [&] { done = true; });
    // Ends the session while its battle request is unanswered. The request queue lives on, so the
    // answer still arrives and has to find nothing to act on.
    game.reset();
    Settle();
    EXPECT_FALSE(done);
    // The id b1 was in the answer, so an empty id shows that the card was not touched.
    EXPECT_EQ(characters->GetCharacter("a")->BattleId, "");
}

// After a screen's window closes the hook shows the rate-us window chosen at the last moment,
// once, over the screen it names; its completion runs when that window has gone, or at once
// when nothing was chosen or the chosen type has no window.
TEST_F(GameControllerActionsTest, RateUsHookShowsTheChosenWindowOnce) {
    struct Case {
        const char* name;
        bool withSettings;
        // Goes into the rate-window library and is also the subject expected of the opened window.
        const char* windowType;
        bool shown;
    };
    const Case cases[] = {
        {"NoSettings", false, "stars", false},
        {"Stars", true, "stars", true},
        {"ThumbsUp", true, "thumbsUp", true},
        {"NoWindowOfThatType", true, "starless", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.Load(ParseContentDocument(
            c.withSettings ? R"({"control":{"client":{"rateUs":{"revoteSupported":true,
                "interval":60,"sessionInterval":1,"showsLimit":2}}}})"
                           : R"({"control":{"client":{}}})"));
        const auto document = std::make_shared<LibrariesData>(json::FromJson<LibrariesData>(
            std::string(R"({"rateWindow":[{"id":1,"windowType":")") + c.windowType +
            R"(","order":1,"showTrigger":[{"triggerType":"levelUp","value":"1"}]}]})"));
        RateUsWindowLibrary rateWindows;
        rateWindows.Load(document);
        // The record of earlier rounds is wiped, so what was shown in one case cannot affect the
        // choice in the next.
        player->LocalData().RateUs = {};
        windows->stack.clear();
        GameController& g = MakeGame(false);
        // Makes the choice that the hook acts on; no window opens until TryShowRateUsWindow is
        // called.
        rateUs->OpenRateUsWindow("levelUp");
        int done = 0;
        g.TryShowRateUsWindow(static_cast<std::int32_t>(GameController::ScreenType::Collections),
                              [&done] { ++done; });
        // An ASSERT and not an EXPECT, because the next checks read the top of the stack, which
        // must not be empty.
        ASSERT_EQ(windows->stack.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(windows->stack.back().kind, "rateUs");
            EXPECT_EQ(windows->stack.back().subject, c.windowType);
            EXPECT_EQ(rateUs->OpenPlace(), "Collections");
            EXPECT_EQ(done, 0) << "the flow waits for the window";
            // The window tells the controller it opened: the next screen change asks nothing.
            rateUs->OnRateUsWindowOpened();
            // Closing the window runs the first completion. The second call finds nothing chosen
            // and runs its own at once, which makes two in all.
            windows->CloseTop();
            g.TryShowRateUsWindow(
                static_cast<std::int32_t>(GameController::ScreenType::Collections),
                [&done] { ++done; });
            EXPECT_TRUE(windows->stack.empty());
            EXPECT_EQ(done, 2);
        } else {
            // With no window to wait for, the completion has already run inside the call.
            EXPECT_EQ(done, 1);
        }
        // No completion is fine.
        g.TryShowRateUsWindow(0, nullptr);
    }
}

}  // namespace
}  // namespace kestrune::testing
