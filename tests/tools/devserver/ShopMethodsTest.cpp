/*
 * Buys from the development server's shop and takes card offers through its game methods, then
 * compares each answer with the user the server has stored. Ok expects a call to succeed and hands
 * back its answer, ExpectRefused runs calls that must fail, and Stored reads the user afterwards.
 * The fixture claims a reward first, and the expected balances are counted from that purse. Calls
 * within a test build on each other, so the order of purchases matters. Pass moves the clock where
 * a day has to go by.
 */
#include "GameMethodTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrune::devserver::testing {
namespace {

// Returns a copy of the number, so it may be given a temporary such as Stored(). A missing key
// throws from at() instead of counting as zero.
std::int64_t Currency(const json::Value& user, const char* key) {
    return user.at("currency").at(key).get<std::int64_t>();
}

// The pointer leads into `user` itself: it must come from a named value that outlives it, not from
// a temporary, and it is stale once that value is assigned again. Null means the player has no
// entry for this id, which is not the same as an entry whose count is 0.
const json::Value* Modifier(const json::Value& user, std::int64_t id) {
    for (const auto& modifier : user.at("modifiers")) {
        if (modifier.at("id") == id) return &modifier;
    }
    return nullptr;
}

class ShopMethodsTest : public GameMethodTest {
protected:
    void SetUp() override {
        GameMethodTest::SetUp();
        // 60 crystals, 600 coins.
        Ok("takeRewards", {{"ids", "[1]"}});
    }
};

// The rows run in order on one player, and each spends what the earlier ones left: 60 crystals
// less 20 is 40, less 30 is 10, so the last row cannot pay 100. Moving or adding a row changes the
// balances expected below it.
TEST_F(ShopMethodsTest, BuysWithTheStoredCurrenciesAndCreditsTheDrops) {
    struct Case {
        const char* shopId;
        const char* count;
        std::function<void(const json::Value& answer, const json::Value& stored)> check;
    };
    const std::vector<Case> cases = {
        {"4", "1",  // energy flask: 20 crystals
         [](const json::Value& answer, const json::Value& stored) {
             // The player starts with 34 energy, so a flask of 20 makes 54.
             EXPECT_EQ(answer["drop"], json::Value::parse(R"([{"id":3,"energy":20}])"));
             EXPECT_EQ(Currency(stored, "currency1"), 40);
             EXPECT_EQ(stored["energy"]["current"], 54);
         }},
        {"8", "1",  // five of the fifteen parts of a modifier, for 30 crystals
         [](const json::Value& answer, const json::Value& stored) {
             // Parts do not make a modifier yet: with 5 of 15 the entry exists but its count stays
             // 0.
             EXPECT_EQ(answer["drop"][0]["modifiers"],
                       json::Value::parse(R"([{"id":6,"count":0,"parts":5}])"));
             ASSERT_NE(Modifier(stored, 6), nullptr);
             EXPECT_EQ((*Modifier(stored, 6))["count"], 0);
             EXPECT_EQ((*Modifier(stored, 6))["parts"], 5);
             EXPECT_EQ(Currency(stored, "currency1"), 10);
         }},
        {"1", "1",  // bronze chest: a card of tier 1 and 100 to 300 coins for 500 coins
         [](const json::Value& answer, const json::Value& stored) {
             ASSERT_EQ(answer["drop"].size(), 2u);
             ASSERT_EQ(answer["drop"][0]["cards"].size(), 1u);
             // The drop is random, so the card and the coins are checked against ranges, and the
             // balance against the coins this answer reports.
             const auto libId = answer["drop"][0]["cards"][0]["libId"].get<int>();
             EXPECT_TRUE(libId >= 201 && libId <= 204) << libId;
             const auto coins = answer["drop"][1]["currency2"].get<std::int64_t>();
             EXPECT_GE(coins, 100);
             EXPECT_LE(coins, 300);
             // 600 coins less the price of 500 leave 100, plus the drop: a drop of 250 would make
             // 350.
             EXPECT_EQ(Currency(stored, "currency2"), 100 + coins);
             // Every slot is taken: the new card burns until it finds one.
             ASSERT_EQ(stored["cards"].size(), 1u);
             ASSERT_EQ(stored["tempCards"].size(), 1u);
             // The card in the answer is the stored one in all its fields, its own id included, so
             // a client can refer to it at once.
             EXPECT_EQ(stored["tempCards"][0], answer["drop"][0]["cards"][0]);
             EXPECT_NE(stored["tempCards"][0]["id"], stored["cards"][0]["id"]);
         }},
        {"5", "2",  // two card slots for 100 crystals: too dear
         nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string("shop ") + row.shopId + " x" + row.count);
        // A row without a check is one that must be refused.
        if (!row.check) {
            ExpectRefused({{"shop.buy", {{"shopId", row.shopId}, {"count", row.count}}}});
            continue;
        }
        // Taken anew for each row, as the row before has already changed the user.
        const json::Value before = Stored();
        const json::Value answer = Ok("shop.buy", {{"shopId", row.shopId}, {"count", row.count}});
        ASSERT_TRUE(answer.is_object());
        const json::Value stored = Stored();
        // An ASSERT that fails inside a check leaves that check alone; the lines below still run,
        // and so do the later rows.
        row.check(answer, stored);
        // The answer's user is the stored one, with the purchase counted.
        EXPECT_EQ(answer["user"]["currency"], stored["currency"]);
        bool counted = false;
        for (const auto& purchase : stored["shopPurchase"]) {
            // A purchase record's libId is the shop id as a number, while the call sends it as
            // text. Records of earlier rows are still in the list and are passed over.
            if (purchase["libId"] != std::stoi(row.shopId)) continue;
            counted = true;
            ExpectStamp(purchase["lastBuyStamp"]);
        }
        EXPECT_TRUE(counted);
        EXPECT_NE(stored, before);
    }
}

// Both purchases are paid from the starting purse: the feather takes 300 of 600 coins, the refill
// 40 of 60 crystals.
TEST_F(ShopMethodsTest, AddsModifiersAndFillsEnergyUpToTheLevelsMost) {
    const json::Value feather = Ok("shop.buy", {{"shopId", "7"}, {"count", "1"}});
    EXPECT_EQ(feather["drop"][0]["modifiers"],
              json::Value::parse(R"([{"id":2,"count":1,"parts":0}])"));
    json::Value stored = Stored();
    EXPECT_EQ(Currency(stored, "currency2"), 300);
    ASSERT_NE(Modifier(stored, 2), nullptr);
    EXPECT_EQ((*Modifier(stored, 2))["count"], 1);
    // The starting modifier is still there.
    ASSERT_NE(Modifier(stored, 1), nullptr);

    // Full already: the refill is paid and adds nothing.
    const json::Value refill = Ok("shop.buy", {{"shopId", "6"}, {"count", "1"}});
    EXPECT_EQ(refill["drop"], json::Value::parse(R"([{"id":12,"energy":0}])"));
    stored = Stored();
    EXPECT_EQ(stored["energy"]["current"], 34);
    EXPECT_EQ(Currency(stored, "currency1"), 20);
}

// The price and the drop both go by the count: 3 flasks cost 3 x 20 = 60 crystals, exactly what
// there is, and give 34 + 60 = 94 energy. Flasks thus go past 34, where the refill adds nothing.
// The answer lists one drop per flask, but the purchase is stored as one record with a total of 3.
TEST_F(ShopMethodsTest, PaysEveryOneOfSeveral) {
    const json::Value answer = Ok("shop.buy", {{"shopId", "4"}, {"count", "3"}});
    EXPECT_EQ(answer["drop"].size(), 3u);
    const json::Value stored = Stored();
    EXPECT_EQ(Currency(stored, "currency1"), 0);
    EXPECT_EQ(stored["energy"]["current"], 94);
    EXPECT_EQ(stored["shopPurchase"][0]["totalBuyCount"], 3);
}

// Well-formed calls that cannot be granted are refused: an unknown item, too high a price, a count
// of zero, below zero or far too large. A shop id that is no number, or a missing count, is
// unreadable instead, which is another error code.
TEST_F(ShopMethodsTest, RefusesWhatThePlayerCannotBuy) {
    ExpectRefused({
        {"shop.buy", {{"shopId", "999"}, {"count", "1"}}},
        {"shop.buy", {{"shopId", "3"}, {"count", "1"}}},  // 180 crystals
        {"shop.buy", {{"shopId", "4"}, {"count", "4"}}},  // 80 crystals
        {"shop.buy", {{"shopId", "4"}, {"count", "0"}}},
        {"shop.buy", {{"shopId", "4"}, {"count", "-2"}}},
        {"shop.buy", {{"shopId", "4"}, {"count", "1000"}}},
        {"shop.buy", {{"shopId", "x"}, {"count", "1"}}, kUnreadable},
        {"shop.buy", {{"shopId", "4"}}, kUnreadable},
    });
}

TEST_F(ShopMethodsTest, GivesTheFreeGiftOncePerUtcDay) {
    const json::Value gift = Ok("shop.buy", {{"shopId", "10"}, {"count", "1"}});
    EXPECT_EQ(gift["drop"], json::Value::parse(R"([{"id":2,"currency2":100}])"));
    EXPECT_EQ(Currency(Stored(), "currency2"), 700);
    ExpectRefused({{"shop.buy", {{"shopId", "10"}, {"count", "1"}}}});

    // The start time lies eight hours after a UTC midnight.
    Pass(kDay - kNow % kDay);
    Ok("shop.buy", {{"shopId", "10"}, {"count", "1"}});
    EXPECT_EQ(Currency(Stored(), "currency2"), 800);
}

TEST_F(ShopMethodsTest, StopsAtTheLargestNumberOfSlots) {
    const json::Value slot = Ok("shop.buy", {{"shopId", "5"}, {"count", "1"}});
    EXPECT_EQ(slot["drop"][0]["slots"], json::Value::parse(R"([{"count":1,"type":"card"}])"));
    EXPECT_EQ(Stored()["slots"], 2);
    EXPECT_EQ(Currency(Stored(), "currency1"), 10);
    // Refused for the slots before the price is looked at.
    const auto refused = client.Call("shop.buy", {{"shopId", "5"}, {"count", "3"}});
    EXPECT_EQ(refused.ErrorCode(), kRefused);
    EXPECT_EQ(refused.envelope["error"]["message"], "no more card slots");
    EXPECT_EQ(Stored()["slots"], 2);
}

// An offer is made once and then held: until its time is up a second call gives back the same
// offer, card included.
TEST_F(ShopMethodsTest, ReservesAReadyCardForTheOffersTime) {
    const json::Value offer = Ok("offer.createCardOffer", {{"offerId", "1"}, {"charId", "502"}});
    EXPECT_EQ(offer["libId"], 1);
    ExpectStamp(offer["completeStamp"], kDay);
    EXPECT_EQ(offer["card"]["libId"], 502);
    EXPECT_FALSE(offer["card"]["currentGeneration"]["id"].get<std::string>().empty());
    EXPECT_EQ(Ok("offer.getCardOffers"), json::Value::array({offer}));

    // While it lasts the player keeps that card, whichever is asked for.
    EXPECT_EQ(Ok("offer.createCardOffer", {{"offerId", "1"}, {"charId", "501"}}), offer);
    ExpectRefused({
        {"offer.createCardOffer", {{"offerId", "2"}, {"charId", "501"}}},
        {"offer.createCardOffer", {{"offerId", "1"}, {"charId", "101"}}},
        {"offer.createCardOffer", {{"offerId", "1"}}, kUnreadable},
    });

    // Exactly the offer's length: at its completeStamp the offer already counts as over.
    Pass(kDay);
    EXPECT_EQ(Ok("offer.getCardOffers"), json::Value::array());
    const json::Value next = Ok("offer.createCardOffer", {{"offerId", "1"}, {"charId", "501"}});
    EXPECT_EQ(next["card"]["libId"], 501);
    // The ended offer is gone from the stored user as well; the new one has not been added beside
    // it.
    EXPECT_EQ(Stored()["cardOffers"].size(), 1u);
}

}  // namespace
}  // namespace kestrune::devserver::testing
