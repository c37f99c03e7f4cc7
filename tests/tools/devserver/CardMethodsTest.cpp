/*
 * Calls the development server's card, modifier, choice, tutorial, cheat and event-history methods
 * and checks the answers as well as the player record read back afterwards. Tests mostly set up
 * their state with Hack, which credits a drop of the server's fixtures, then call methods through
 * Ok and give refused calls to ExpectRefused. After and user.timehack stand in for waiting.
 * Prices, durations and rewards build on each other within a test, so the order of calls matters:
 * a sum of coins is right only after exactly the calls above it.
 */
#include "PlayerActionTest.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::devserver::testing {

namespace {

// Values of an event's "type" field, by which EventOf finds an event in an answer's list.
constexpr int kModificationDone = 2;
constexpr int kCardAdd = 4;
constexpr int kCardBurned = 5;
constexpr int kCardDeleted = 6;
constexpr int kCardManualSwitch = 7;
constexpr int kUserLevelUp = 11;
constexpr int kCharLevelUp = 12;
constexpr int kSelectCards = 13;
constexpr int kInstantModificationReady = 15;

// Cheat drops of the server's fixtures.
constexpr const char* kCardXpDrop = "5";
// For a new player this card does not fit into "cards": it lands in "tempCards" with state 2 and
// burns there unless a slot comes free.
constexpr const char* kTownsfolkCardDrop = "6";
// After this drop a new player holds four of modifier 1 (one used leaves 3, two destroyed leave 2)
// and some of modifier 2, but none of 3 or 5. The refusal rows below rely on that.
constexpr const char* kModifiersDrop = "7";
// Adds a choice of four cards behind the choice of three a new player already has.
constexpr const char* kCardChoiceDrop = "8";
// 1000 of currency1 and 10000 of currency2, on top of the 10 and 600 a new player starts with.
constexpr const char* kRichesDrop = "12";
// 100 experience for the player, not for a card.
constexpr const char* kUserXpDrop = "13";
constexpr const char* kFullEnergyDrop = "17";

// The pointer leads into the record passed in, so that record must outlive it. Where a call to
// Record() is passed directly, the result has to be used within the same expression. Null means
// that the list has no such card, which the tests also use to prove that a card is gone.
const json::Value* CardIn(const json::Value& record, const char* list, const std::string& id) {
    for (const auto& card : record.at(list)) {
        if (card.value("id", std::string()) == id) return &card;
    }
    return nullptr;
}

// A modifier missing from the list counts as 0, so a used-up modifier reads the same whether its
// entry is removed or kept with a count of zero.
std::int64_t ModifierCount(const json::Value& record, int id) {
    for (const auto& modifier : record.at("modifiers")) {
        if (modifier.value("id", 0) == id) return modifier.value("count", std::int64_t{0});
    }
    return 0;
}

// Modifications, retries and switches are paid from currency2. Speed-ups are paid from currency1,
// which the tests read directly.
std::int64_t Coins(const json::Value& record) {
    return record.at("currency").at("currency2").get<std::int64_t>();
}

class CardMethodsTest : public PlayerActionTest {
protected:
    // charId is sent only when a card is named, as card experience needs one and the other drops
    // do not.
    void Hack(const char* drop, const std::string& cardId = {}) {
        DevServerClient::Pairs args = {{"id", drop}};
        if (!cardId.empty()) args.emplace_back("charId", cardId);
        Ok("user.hackDrops", args);
    }
    // The modifiers are the text of a JSON list of ids, such as "[1]". A second call while the
    // first modification still runs is refused, so tests let the time pass or speed it up in
    // between.
    json::Value Modify(const char* modifiers) {
        return Ok("char.modify", {{"charId", FirstCard()}, {"modifiers", modifiers}});
    }
};

// Follows one modification from payment to the new look: the card keeps its current look while the
// next one is pending, and the two change over when the time is up.
TEST_F(CardMethodsTest, AModificationUsesItsModifiersAndPriceThenBringsTheNewLook) {
    Hack(kModifiersDrop);
    // Kept as a whole, because the card is checked against the record and the events of the same
    // answer are looked at further down.
    const auto started = Modify("[1]");
    // The squire's rarity: 50 coins for one modifier, 60 seconds.
    const json::Value record = Record();
    EXPECT_EQ(Coins(record), 600 - 50);
    EXPECT_EQ(ModifierCount(record, 1), 3);
    const json::Value& card = started["char"];
    // State 6 is a card under modification; it goes back to 3 when the new look arrives.
    EXPECT_EQ(card["state"], 6);
    EXPECT_EQ(card["pendingGeneration"]["modifiers"], json::Value::array({1}));
    EXPECT_EQ(card["currentGeneration"]["id"], FirstCard() + "-g1");
    // The look on its way is the last of the card's generations already.
    EXPECT_EQ(card["pendingGeneration"]["id"], FirstCard() + "-g2");
    EXPECT_EQ(card["generations"], json::Value::array({FirstCard() + "-g1", FirstCard() + "-g2"}));
    // The answer and the stored record must describe the card identically, so a client can take
    // either.
    EXPECT_EQ(*CardIn(record, "cards", FirstCard()), card);
    // The last minutes of the modification are announced at once (it is shorter than them).
    EXPECT_NE(EventOf(started["events"], kInstantModificationReady), nullptr);

    // Exactly the 60 seconds of the modification, so the end itself must already count as done.
    const json::Value events = After(60);
    const json::Value* done = EventOf(events, kModificationDone);
    ASSERT_NE(done, nullptr) << events;
    // The event carries the card twice, first as it was and then as it is now.
    ASSERT_EQ((*done)["cards"].size(), 2u);
    EXPECT_EQ((*done)["cards"][0]["currentGeneration"]["id"], FirstCard() + "-g1");
    EXPECT_EQ((*done)["cards"][1]["currentGeneration"]["id"], FirstCard() + "-g2");
    const json::Value modified = Record();
    const json::Value* after = CardIn(modified, "cards", FirstCard());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ((*after)["state"], 3);
    EXPECT_FALSE(after->contains("pendingGeneration"));
    // The list is the same as during the modification: the finished look was entered at the start
    // and must not be added a second time.
    EXPECT_EQ((*after)["generations"],
              json::Value::array({FirstCard() + "-g1", FirstCard() + "-g2"}));
    // Both summaries count the single modifier of the look that has just become current.
    EXPECT_EQ(Ok("char.getModificatorsCount", {{"charId", FirstCard()}})["totalModificators"], 1);
    EXPECT_EQ(Ok("char.getModificatorSummary", {{"charId", FirstCard()}})["modifiersRarity"],
              json::Value::parse(R"([{"rarity":1,"count":1}])"));

    // Looks come back in the order asked for, and an unknown id is left out instead of failing the
    // call: of g2, "nope" and g1, the answers are g2 and g1.
    const auto history = Ok(
        "char.history",
        {{"modificationIds", "[\"" + FirstCard() + "-g2\",\"nope\",\"" + FirstCard() + "-g1\"]"}});
    ASSERT_EQ(history["modifications"].size(), 2u);
    EXPECT_EQ(history["modifications"][0]["modifiers"], json::Value::array({1}));
    EXPECT_EQ(history["modifications"][1]["id"], FirstCard() + "-g1");
}

// The first batch runs against an idle card, the second against the same card while it is being
// modified.
TEST_F(CardMethodsTest, RefusesModificationsThePlayerCannotMake) {
    Hack(kModifiersDrop);
    // Varies the modifiers alone, so that each row built with it is refused for its list and not
    // for the card.
    const auto modify = [&](const char* modifiers) {
        return DevServerClient::Pairs{{"charId", FirstCard()}, {"modifiers", modifiers}};
    };
    // A fourth value is the error code expected; rows without one take the default of
    // ExpectRefused. Code 4 stands for an argument that cannot be read, like the unclosed list
    // "[1". Modifiers 1 and 2 are both owned, so "[1,2]" fails for the slots and not for a missing
    // modifier.
    ExpectRefused({
        {"more modifiers than slots", "char.modify", modify("[1,2]")},
        {"modifier not owned", "char.modify", modify("[5]")},
        {"unknown modifier", "char.modify", modify("[99]")},
        {"no modifiers", "char.modify", modify("[]")},
        {"unknown card", "char.modify", {{"charId", "nope"}, {"modifiers", "[1]"}}},
        {"list no list", "char.modify", modify("[1"), 4},
        {"speed-up of an idle card",
         "char.speedup",
         {{"charId", FirstCard()}, {"speedupType", "full"}}},
        {"retry of a look without modifiers", "char.regenerate", {{"charId", FirstCard()}}},
        {"modifier count of no card", "char.getModificatorsCount", {{"charId", "nope"}}},
        {"modifier summary of no card", "char.getModificatorSummary", {{"charId", "nope"}}},
    });
    // This also shows that none of the refused calls above started a modification, as the card
    // would then be busy here.
    Modify("[1]");
    // Modifier 2 is owned and would be accepted on an idle card, so it is the running modification
    // that refuses it.
    ExpectRefused({
        {"card already modifying", "char.modify", modify("[2]")},
        {"unknown speed-up",
         "char.speedup",
         {{"charId", FirstCard()}, {"speedupType", "quick"}},
         4},
        {"retry while modifying", "char.regenerate", {{"charId", FirstCard()}}},
        {"switch while modifying",
         "char.switchMod",
         {{"charId", FirstCard()}, {"modId", FirstCard() + "-g1"}}},
    });
}

// Each speed-up costs 10 of currency1, whether it halves the remaining time or ends it. The second
// half of the test retries the finished look.
TEST_F(CardMethodsTest, SpeedUpsHalveOrFinishTheModificationForTheirPrice) {
    Hack(kModifiersDrop);
    // Takes the start reward of 50, which makes 10 + 50 = 60. Without it the player could pay for
    // one speed-up but not for two.
    Ok("takeRewards", {{"ids", "[1]"}});
    const std::int64_t end = Modify("[2]")["char"]["stateCompleteStamp"];
    const auto half = Ok("char.speedup", {{"charId", FirstCard()}, {"speedupType", "half"}});
    const std::int64_t halved = half["char"]["stateCompleteStamp"];
    // Compares the order of the two stamps and not the exact half, which depends on when the
    // server handled the request.
    EXPECT_LT(halved, end);
    EXPECT_EQ(Record()["currency"]["currency1"], 60 - 10);

    const auto full = Ok("char.speedup", {{"charId", FirstCard()}, {"speedupType", "full"}});
    // Finishing at once puts the event into the answer of the speed-up itself; no time has to
    // pass.
    ASSERT_NE(EventOf(full["events"], kModificationDone), nullptr) << full["events"];
    EXPECT_EQ(full["char"]["state"], 3);
    EXPECT_EQ(full["char"]["currentGeneration"]["modifiers"], json::Value::array({2}));
    // 60 - 10 - 10.
    EXPECT_EQ(Record()["currency"]["currency1"], 40);

    // Retrying the look: the same modifier, a new look after the modification's time, and a
    // price that grows with every retry (150 coins, then 200).
    const std::int64_t coins = Coins(Record());
    const auto retried = Ok("char.regenerate", {{"charId", FirstCard()}});
    EXPECT_EQ(retried["char"]["state"], 6);
    EXPECT_EQ(retried["char"]["pendingGeneration"]["modifiers"], json::Value::array({2}));
    EXPECT_EQ(retried["char"]["pendingGeneration"]["regenerationCount"], 1);
    // As with a first modification, the look on its way is already the last entry of the card's
    // list.
    EXPECT_EQ(retried["char"]["generations"].back(), retried["char"]["pendingGeneration"]["id"]);
    EXPECT_EQ(Coins(Record()), coins - 150);
    // Lets the first retry finish, as a retry during a modification is refused.
    After(60);
    Ok("char.regenerate", {{"charId", FirstCard()}});
    // The two retries cost 150 + 200 = 350 together. The player can afford them: 600 less 50 for
    // the modification leaves 550.
    EXPECT_EQ(Coins(Record()), coins - 150 - 200);
}

// The start reward is not taken here, so the player has 10 of currency1. The "half" speed-up
// spends all of it and the "full" one finds nothing left.
TEST_F(CardMethodsTest, ASpeedUpWithoutTheCrystalsIsRefused) {
    Hack(kModifiersDrop);
    Modify("[1]");
    Ok("char.speedup", {{"charId", FirstCard()}, {"speedupType", "half"}});
    ExpectRefused(
        {{"no crystals left", "char.speedup", {{"charId", FirstCard()}, {"speedupType", "full"}}}});
}

TEST_F(CardMethodsTest, ASwitchBackToAnOlderLookRaisesTheSwitchEvent) {
    Hack(kModifiersDrop);
    Modify("[1]");
    // With the modification over, g2 is the current look and g1 an older one that can be switched
    // to.
    After(60);
    const std::int64_t coins = Coins(Record());
    const auto switched =
        Ok("char.switchMod", {{"charId", FirstCard()}, {"modId", FirstCard() + "-g1"}});
    const json::Value* event = EventOf(switched["events"], kCardManualSwitch);
    ASSERT_NE(event, nullptr) << switched["events"];
    // Like the event of a finished modification, this one holds the card before and after the
    // change.
    EXPECT_EQ((*event)["cards"][0]["currentGeneration"]["id"], FirstCard() + "-g2");
    EXPECT_EQ((*event)["cards"][1]["currentGeneration"]["id"], FirstCard() + "-g1");
    // The price of 200 is taken from the coins left after the modification.
    EXPECT_EQ(Coins(Record()), coins - 200);
    EXPECT_EQ((*CardIn(Record(), "cards", FirstCard()))["currentGeneration"]["id"],
              FirstCard() + "-g1");
    // The card wears g1 again by now, so asking for g1 once more would change nothing and is
    // refused. A missing modId is an unreadable call and gets code 4.
    ExpectRefused({
        {"the look it has",
         "char.switchMod",
         {{"charId", FirstCard()}, {"modId", FirstCard() + "-g1"}}},
        {"a look of no card", "char.switchMod", {{"charId", FirstCard()}, {"modId", "x-g9"}}},
        {"no look named", "char.switchMod", {{"charId", FirstCard()}}, 4},
    });
}

// Destroying a card does three things in one call: it pays the reward, removes the card and moves
// the waiting card into the free slot. All of it must show in the events of that answer and in the
// record.
TEST_F(CardMethodsTest, ADestroyedCardPaysItsRewardAndFreesItsSlotForABurningCard) {
    Hack(kTownsfolkCardDrop);
    const json::Value dropped = Record();
    ASSERT_EQ(dropped["tempCards"].size(), 1u);
    // The id is copied, as it is needed to find the card again after it has moved from "tempCards"
    // to "cards".
    const std::string burning = dropped["tempCards"][0]["id"];
    EXPECT_EQ(dropped["tempCards"][0]["state"], 2);

    const std::int64_t coins = Coins(dropped);
    const auto destroyed = Ok("char.destroy", {{"charId", FirstCard()}});
    const json::Value* deleted = EventOf(destroyed["events"], kCardDeleted);
    ASSERT_NE(deleted, nullptr) << destroyed["events"];
    EXPECT_EQ((*deleted)["targetId"], FirstCard());
    // The squire's rarity: 50 coins, and 25 experience per level.
    ASSERT_EQ((*deleted)["drop"].size(), 2u);
    EXPECT_EQ((*deleted)["drop"][0]["currency2"], 50);
    // The card is at level 1, hence 25 times 1.
    EXPECT_EQ((*deleted)["drop"][1]["userXp"], 25);
    const json::Value* added = EventOf(destroyed["events"], kCardAdd);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ((*added)["cards"][0]["id"], burning);
    // State 2 has turned into 3: the card is kept now and no longer burning.
    EXPECT_EQ((*added)["cards"][0]["state"], 3);
    const json::Value record = Record();
    EXPECT_EQ(Coins(record), coins + 50);
    EXPECT_EQ(record["xp"], 25);
    EXPECT_EQ(CardIn(record, "cards", FirstCard()), nullptr);
    ASSERT_NE(CardIn(record, "cards", burning), nullptr);
    EXPECT_TRUE(record["tempCards"].empty());
}

// The burning time is 259200 seconds, three days. The test stops 100 seconds short of it, where
// nothing may have happened, and then goes the remaining 100.
TEST_F(CardMethodsTest, ABurningCardBurnsAtTheEndOfItsRaritysTime) {
    Hack(kTownsfolkCardDrop);
    const std::string burning = Record()["tempCards"][0]["id"];
    EXPECT_EQ(EventOf(After(259200 - 100), kCardBurned), nullptr);
    const json::Value events = After(100);
    const json::Value* burnt = EventOf(events, kCardBurned);
    ASSERT_NE(burnt, nullptr) << events;
    EXPECT_EQ((*burnt)["targetId"], burning);
    EXPECT_TRUE(Record()["tempCards"].empty());
    // A burnt card is gone for good and is refused like an unknown one.
    ExpectRefused({{"a burnt card", "char.destroy", {{"charId", burning}}}});
}

TEST_F(CardMethodsTest, RefusesToDestroyABusyOrUnknownCard) {
    // Puts the card into a battle. Without it the first row would destroy the card instead of
    // being refused.
    Ok("battle.create", {{"charId", FirstCard()}, {"arenaId", "1"}, {"arenaQuestionIndex", "-1"}});
    ExpectRefused({
        {"card in battle", "char.destroy", {{"charId", FirstCard()}}},
        {"unknown card", "char.destroy", {{"charId", "nope"}}},
        {"no card named", "char.destroy", {}, 4},
    });
}

TEST_F(CardMethodsTest, ACardOfAChoiceJoinsTheCollection) {
    Hack(kCardChoiceDrop);
    const json::Value record = Record();
    // The new player's first choice comes before the drop's.
    ASSERT_EQ(record["selectCards"].size(), 2u);
    const json::Value offered = record["selectCards"][1]["cards"];
    ASSERT_EQ(offered.size(), 4u);
    // Copied from the first record, since the chosen card is looked up in a later one.
    const std::string pick = offered[2]["id"];
    // With two choices the valid indexes are 0 and 1, so "2" is just past the end. The player's
    // own first card exists but is not part of this offer.
    ExpectRefused({
        {"no such choice", "char.select", {{"charId", pick}, {"selectIndex", "2"}}},
        {"card not offered", "char.select", {{"charId", FirstCard()}, {"selectIndex", "1"}}},
        {"index no number", "char.select", {{"charId", pick}, {"selectIndex", "first"}}, 4},
    });
    Ok("char.select", {{"charId", pick}, {"selectIndex", "1"}});
    const json::Value chosen = Record();
    // The whole choice goes, including the three cards not taken; what remains is the new player's
    // first choice.
    EXPECT_EQ(chosen["selectCards"].size(), 1u);
    ASSERT_NE(CardIn(chosen, "cards", pick), nullptr);
    EXPECT_EQ((*CardIn(chosen, "cards", pick))["state"], 3);
}

// Card and index match the offer exactly, so the time passed is the one reason left to refuse.
TEST_F(CardMethodsTest, AnExpiredChoiceIsRefused) {
    Hack(kCardChoiceDrop);
    const std::string pick = Record()["selectCards"][0]["cards"][0]["id"];
    // Stamp 0 asks for events from the very beginning. The pointer into the temporary answer is
    // compared with null in the same expression and not kept.
    EXPECT_NE(EventOf(Ok("user.sync", {{"stamp", "0"}})["events"], kSelectCards), nullptr);
    // 86400 seconds are one day.
    Ok("user.timehack", {{"time", "86400"}});
    ExpectRefused({{"expired", "char.select", {{"charId", pick}, {"selectIndex", "0"}}}});
}

// Two of modifier 1 pay 30 coins, 15 for each.
TEST_F(CardMethodsTest, DestroyedModifiersPayTheirRaritysReward) {
    Hack(kModifiersDrop);
    const auto destroyed = Ok("modifier.destroy", {{"modifierId", "1"}, {"count", "2"}});
    ASSERT_EQ(destroyed["drop"].size(), 1u);
    EXPECT_EQ(destroyed["drop"][0]["currency2"], 30);
    EXPECT_EQ(ModifierCount(Record(), 1), 2);
    EXPECT_EQ(Coins(Record()), 600 + 30);
    // Two of modifier 1 are left at this point, so a count of 3 is one too many. The refused rows
    // must not touch those two, as the call after them destroys both.
    ExpectRefused({
        {"nothing", "modifier.destroy", {{"modifierId", "1"}, {"count", "0"}}},
        {"more than at once", "modifier.destroy", {{"modifierId", "4"}, {"count", "11"}}},
        {"more than owned", "modifier.destroy", {{"modifierId", "1"}, {"count", "3"}}},
        {"not owned", "modifier.destroy", {{"modifierId", "3"}, {"count", "1"}}},
        {"unknown", "modifier.destroy", {{"modifierId", "99"}, {"count", "1"}}},
        {"count no number", "modifier.destroy", {{"modifierId", "1"}, {"count", "all"}}, 4},
    });
    Ok("modifier.destroy", {{"modifierId", "1"}, {"count", "2"}});
    EXPECT_EQ(ModifierCount(Record(), 1), 0);
}

// The tutorial takes any plain id as the new look and makes it current at once, without modifiers,
// price or waiting time.
TEST_F(CardMethodsTest, TheTutorialModificationSetsTheChosenLook) {
    const auto selected =
        Ok("tutorial.selectModification", {{"charId", FirstCard()}, {"modId", "tutorial-look"}});
    EXPECT_EQ(selected["char"]["currentGeneration"]["id"], "tutorial-look");
    const json::Value record = Record();
    EXPECT_EQ((*CardIn(record, "cards", FirstCard()))["currentGeneration"]["id"], "tutorial-look");
    // Asking again changes nothing.
    Ok("tutorial.selectModification", {{"charId", FirstCard()}, {"modId", "tutorial-look"}});
    // Compares the complete record, so a second entry in the card's looks or any charge would be
    // noticed.
    EXPECT_EQ(Record(), record);
    // An id with a space is not a plain one. The last row names a look the card already had before
    // the tutorial, which cannot be taken this way.
    ExpectRefused({
        {"unknown card", "tutorial.selectModification", {{"charId", "nope"}, {"modId", "x"}}},
        {"no plain id", "tutorial.selectModification", {{"charId", FirstCard()}, {"modId", "a b"}}},
        {"a look the player has",
         "tutorial.selectModification",
         {{"charId", FirstCard()}, {"modId", FirstCard() + "-g1"}}},
    });
}

// Plays the opening of a new game: look at the offered cards, ask for a ready look, choose the
// card and take that look as its first modification.
TEST_F(CardMethodsTest, TheFirstChoiceOffersTutorialCardsWithReadyLooksForTheFirstModification) {
    const json::Value record = Record();
    ASSERT_FALSE(record["selectCards"].empty());
    const json::Value offered = record["selectCards"][0]["cards"];
    ASSERT_EQ(offered.size(), 3u);
    for (const auto& card : offered) {
        EXPECT_EQ(card["state"], 0) << "offered, not yet the player's";
        ASSERT_EQ(card["generations"].size(), 4u) << "its look and three ready ones";
    }
    // Ids are copied out of the offer. Entry 0 of a card's generations is its own look and entries
    // 1 to 3 are the ready ones, so 2 and 3 are two different ready looks.
    const std::string pick = offered[1]["id"];
    const std::string ready = offered[1]["generations"][2];
    const std::string otherReady = offered[1]["generations"][3];
    // The first modification screen asks for the card's looks.
    const auto history = Ok("char.history", {{"modificationIds", "[\"" + ready + "\"]"}});
    // The look can be asked for although the card is still on offer and not yet the player's.
    ASSERT_EQ(history["modifications"].size(), 1u);
    EXPECT_EQ(history["modifications"][0]["modifiers"].size(), 1u);

    Ok("char.select", {{"charId", pick}, {"selectIndex", "0"}});
    const auto selected = Ok("tutorial.selectModification", {{"charId", pick}, {"modId", ready}});
    EXPECT_EQ(selected["char"]["currentGeneration"]["id"], ready);
    // The look must arrive with the modifiers that char.history promised for it.
    EXPECT_EQ(selected["char"]["currentGeneration"]["modifiers"],
              history["modifications"][0]["modifiers"]);
    EXPECT_EQ(selected["char"]["generations"].size(), 4u) << "no look added";
    // The choice is made: the other ready looks are the card's past, no longer to be taken.
    ExpectRefused({{"another ready look",
                    "tutorial.selectModification",
                    {{"charId", pick}, {"modId", otherReady}}}});
}

// char.my answers with the player's own cards, char.public with cards of others. Both leave out
// ids that do not fit, without an error.
TEST_F(CardMethodsTest, CardsAreShownToTheirOwnerAndToOthers) {
    // A second player on the same server, with a session of its own.
    DevServerClient other(server);
    other.Register();
    // A player's first card has the user id followed by "-1" as its id.
    const std::string theirs = std::to_string(other.userId) + "-1";
    // The list holds bare ids in brackets and is not JSON. Of the three, the other player's card
    // and the unknown one are dropped.
    const auto mine = Ok("char.my", {{"charIds", "[" + FirstCard() + "," + theirs + ",nope]"}});
    ASSERT_EQ(mine["chars"].size(), 1u);
    EXPECT_EQ(mine["chars"][0]["id"], FirstCard());
    const auto shown = Ok("char.public", {{"charIds", "[" + theirs + ",nope,9x-1]"}});
    ASSERT_EQ(shown["chars"].size(), 1u);
    EXPECT_EQ(shown["chars"][0]["id"], theirs);
    EXPECT_TRUE(Ok("char.my", {{"charIds", "[]"}})["chars"].empty());
    // An empty list is fine, but missing brackets or an empty entry between commas make the
    // argument unreadable.
    ExpectRefused({
        {"list no list", "char.my", {{"charIds", "a,b"}}, 4},
        {"empty id", "char.public", {{"charIds", "[a,,b]"}}, 4},
    });
}

// The steps share one player, so each sum includes the drops before it: the 10600 coins from the
// first call are the base for the level's 300.
TEST_F(CardMethodsTest, CheatDropsAreCreditedWithTheLevelsTheyReach) {
    const auto rich = Ok("user.hackDrops", {{"id", kRichesDrop}});
    ASSERT_EQ(rich["drop"].size(), 2u);
    EXPECT_EQ(rich["user"]["currency"]["currency1"], 1010);
    EXPECT_EQ(Coins(Record()), 10600);

    // The new player is at the welcome's level 2; three times 100 experience: level 3 at 240,
    // with the level's drop.
    for (int i = 0; i < 2; ++i) Ok("user.hackDrops", {{"id", kUserXpDrop}});
    EXPECT_EQ(Record()["level"], 2);
    const auto xp = Ok("user.hackDrops", {{"id", kUserXpDrop}});
    EXPECT_EQ(xp["user"]["level"], 3);
    // Experience restarts with each level: 300 - 240 = 60.
    EXPECT_EQ(xp["user"]["xp"], 60);
    const json::Value events = Ok("user.sync", {{"stamp", "0"}})["events"];
    const json::Value* levelUp = EventOf(events, kUserLevelUp);
    ASSERT_NE(levelUp, nullptr) << events;
    EXPECT_EQ((*levelUp)["level"], 3);
    EXPECT_EQ(Coins(Record()), 10600 + 300);

    // Card experience goes to the card named: level 2 at 100.
    Ok("user.hackDrops", {{"id", kCardXpDrop}, {"charId", FirstCard()}});
    EXPECT_EQ((*CardIn(Record(), "cards", FirstCard()))["level"], 2);
    EXPECT_NE(EventOf(Ok("user.sync", {{"stamp", "0"}})["events"], kCharLevelUp), nullptr);

    // The advertised refill fills the energy up to the level's maximum (36 at level 3).
    const auto active = Ok("battle.getActive", {{"count", "1"}, {"minTime", "0"}});
    // Spends energy first; the refill then has something to fill.
    Ok("battle.bet", {{"battleId", active["battles"][0]["id"]},
                      {"charId", active["battles"][0]["cards"][0]["id"]},
                      {"count", "5"}});
    const auto refill = Ok("user.hackDrops", {{"id", kFullEnergyDrop}});
    // The drop reports what was added and not a fixed amount: 29 were left, so 36 - 29 = 7.
    EXPECT_EQ(refill["drop"][0]["energy"], 36 - 29);
    EXPECT_EQ(Record()["energy"]["current"], 36);

    ExpectRefused({
        {"unknown drop", "user.hackDrops", {{"id", "99"}}},
        {"card of no one", "user.hackDrops", {{"id", kCardXpDrop}, {"charId", "nope"}}},
        {"id no number", "user.hackDrops", {{"id", "five"}}, 4},
    });
}

TEST_F(CardMethodsTest, TheEventHistoryListsOlderEventsNewestFirst) {
    const std::string welcome = std::to_string(client.userId) + "-welcome";
    // Completes the welcome event, which gives it status 2. It stays in the history all the same,
    // next to the level-up event that is still open with status 1.
    ASSERT_EQ(
        client.Call("events.complete", {}, {{"eventsIds", "[\"" + welcome + "\"]"}}).ErrorCode(),
        0);
    // Puts time between the two events. With equal stamps neither the order nor the cut at
    // levelStamp would be certain.
    Ok("user.timehack", {{"time", "10"}});
    // From the welcome's level 2 to level 3.
    for (int i = 0; i < 3; ++i) Ok("user.hackDrops", {{"id", kUserXpDrop}});
    // This stamp lies beyond both events, so nothing is cut off by age.
    const auto all = Ok("events.history", {{"olderThanStamp", "4000000000"}, {"count", "10"}});
    ASSERT_EQ(all["events"].size(), 2u);
    EXPECT_EQ(all["events"][0]["type"], kUserLevelUp);
    EXPECT_EQ(all["events"][0]["status"], 1);
    EXPECT_EQ(all["events"][1]["id"], welcome);
    EXPECT_EQ(all["events"][1]["status"], 2);

    const std::int64_t levelStamp = all["events"][0]["stamp"];
    // The limit is exclusive: the level-up event has exactly this stamp and is left out.
    const auto older =
        Ok("events.history", {{"olderThanStamp", std::to_string(levelStamp)}, {"count", "10"}});
    ASSERT_EQ(older["events"].size(), 1u);
    EXPECT_EQ(older["events"][0]["id"], welcome);
    // Two events would match, and the count holds the answer to one.
    EXPECT_EQ(
        Ok("events.history", {{"olderThanStamp", "4000000000"}, {"count", "1"}})["events"].size(),
        1u);
    ExpectRefused({
        {"negative count", "events.history", {{"olderThanStamp", "4000000000"}, {"count", "-1"}}},
        {"stamp no number", "events.history", {{"olderThanStamp", "now"}, {"count", "1"}}, 4},
    });
}

}  // namespace
}  // namespace kestrune::devserver::testing
