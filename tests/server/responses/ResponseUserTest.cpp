/*
 * Checks how the user record and the answers that carry it read from JSON. One full "user.my" text
 * exercises the nested blocks and lists, and shorter texts then pin down single rules: what an
 * unsent field holds, that a sent zero survives, and which path an error message starts with. The
 * last test reads the smaller answers, which embed the same user record with a few of its blocks
 * filled in.
 */
#include "server/responses/ResponseUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/responses/NewsCompleteResponse.h"
#include "server/responses/ResponseUserMy.h"
#include "server/responses/ShopBuyResponse.h"
#include "server/responses/UserHackDropsResponse.h"
#include "server/responses/UserSyncResponse.h"

namespace kestrune {
namespace {

// A "user.my" answer as the server writes it, with keys the client does not know.
constexpr const char* kUserMy = R"({
  "user": {
    "xp": 120, "level": 4, "currency": {"currency1": 15, "currency2": 2300},
    "energy": {"current": 0, "lastUpdateStamp": 1700000100},
    "shopPurchase": [{"libId": 3, "lastBuyStamp": 1700000000, "totalBuyCount": 2}],
    "cards": [{"id": "c1", "libId": 11, "userId": 77, "state": 3, "level": 2,
               "currentGeneration": {"id": "g1", "image": "a.png", "modifiers": [1, 2]}}],
    "tempCards": [],
    "selectCards": [{"cards": [{"id": "s1"}], "expireStamp": 1700009999}],
    "modifiers": [{"id": 5, "count": 1, "parts": 3}],
    "win": 0, "lost": 2, "totalBets": 30,
    "betRewardData": {"id": 2, "progress": 5, "index": 1},
    "tutorialBetComplete": true,
    "weekQuest": {"libId": 7, "iteration": 3, "startStamp": 10, "endStamp": 20,
                  "lastAvailableDay": 1, "totalPoints": 40,
                  "days": [{"quests": [{"questId": 17, "libId": 4, "progress": 1, "condition": 3,
                                        "points": 10, "state": 1,
                                        "drop": [{"id": 2, "data": {"currency2": 50}}]}]}],
                  "pointsDropIndexes": [0]},
    "news": [{"id": 9, "viewCount": 1, "lastViewStamp": 1700000050}],
    "platformId": "p-1", "geoIp": {"country": "DE"}, "justRegistered": false,
    "billing": {"paid": 4.99, "max": 4.99, "count": 1},
    "type": "Admin", "session": {"opened": 1}, "version": {"core": "2.1", "project": "57"},
    "sessionId": 42, "slots": 6, "energySpendTotal": 0,
    "fixedQuests": [{"id": 1, "state": 2, "progress": 5, "lastUpdateStamp": 1700000000}],
    "futureField": {"nested": [1, 2]}
  },
  "events": [{"id": "e1", "type": 3, "status": 1, "stamp": 1700000200}]
})";

// Reading kUserMy without an exception is itself part of the check: it contains futureField, a key
// with nested content that must be skipped. The assertions then reach through each level, for
// instance from weekQuest to days, quests, drop and data, so a default left at some depth shows up
// as a wrong value.
TEST(ResponseUser, ReadsAWholeUserMyAnswer) {
    const auto answer = json::FromJson<ResponseUserMy>(kUserMy);
    const ResponseUser& user = answer.user;

    EXPECT_EQ(user.level, 4);
    EXPECT_EQ(user.currency.currency2, 2300);
    EXPECT_EQ(user.energy.current, 0);
    EXPECT_EQ(user.shopPurchase->at(0).totalBuyCount, 2);
    EXPECT_EQ(user.cards->at(0).currentGeneration.modifiers, (std::vector<int>{1, 2}));
    // A list sent as [] must be present and empty. The assertion ends the test if it is absent,
    // since the next line dereferences it.
    ASSERT_TRUE(user.tempCards.has_value());
    EXPECT_TRUE(user.tempCards->empty());
    EXPECT_EQ(user.selectCards->at(0).cards->at(0).id, "s1");
    EXPECT_EQ(user.modifiers->at(0).parts, 3);
    EXPECT_EQ(user.win, 0);
    EXPECT_EQ(user.betRewardData.index, 1);
    EXPECT_TRUE(user.tutorialBetComplete);
    EXPECT_EQ(user.weekQuest.days->at(0).quests->at(0).drop->at(0).data.currency2, 50);
    EXPECT_EQ(user.weekQuest.pointsDropIndexes, (std::vector<int>{0}));
    EXPECT_EQ(user.news->at(0).id, 9);
    EXPECT_EQ(user.geoIp.country, "DE");
    // 4.99 has no exact binary form, so the comparison is made in float with a small tolerance.
    EXPECT_FLOAT_EQ(user.billing.paid, 4.99f);
    EXPECT_EQ(user.type, "Admin");
    EXPECT_EQ(user.version.project, "57");
    EXPECT_EQ(user.sessionId, 42);
    EXPECT_EQ(user.fixedQuests->at(0).state, 2);
    // The events list is a sibling of the user block in the answer, not a member of it.
    EXPECT_EQ(answer.events->at(0).id, "e1");
}

TEST(ResponseUser, UnsentNumbersReadAsMinusOne) {
    const auto user = json::FromJson<ResponseUser>(R"({"currency":{"currency1":5,"currency2":7}})");

    // These ten counters share -1 as their unsent value. The last two come from the energy block,
    // which this text leaves out as a whole, so they show that a nested record brings its own
    // defaults.
    for (int value :
         {user.xp, user.level, user.win, user.lost, user.totalBets, user.sessionId, user.slots,
          user.energySpendTotal, user.energy.current, user.energy.lastUpdateStamp}) {
        EXPECT_EQ(value, -1);
    }
    EXPECT_EQ(user.currency.currency1, 5);
    EXPECT_FALSE(user.type.has_value());
    EXPECT_FALSE(user.cards || user.tempCards || user.selectCards || user.modifiers ||
                 user.shopPurchase || user.news || user.fixedQuests);
    // The -1 rule does not reach these blocks: an unsent betRewardData or weekQuest has an id of
    // 0. Code that wants to know whether a week quest was sent cannot compare its libId with -1.
    EXPECT_EQ(user.betRewardData.id, 0);
    EXPECT_EQ(user.weekQuest.libId, 0);
    EXPECT_FALSE(user.weekQuest.days.has_value());
}

// Zero energy is a real amount, so it must not fall back to -1. The stamp of the same block was
// not sent and does.
TEST(ResponseUser, SentZeroEnergyIsAValue) {
    const auto user = json::FromJson<ResponseUser>(R"({"energy":{"current":0}})");
    EXPECT_EQ(user.energy.current, 0);
    EXPECT_EQ(user.energy.lastUpdateStamp, -1);
}

TEST(ResponseUser, WrongTypesNameTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text breaks one rule: a string for a number, a fraction for an integer, a bad member
    // inside a list element, a number for a bool, and an object for a list. The expected path
    // starts at the record's type name and adds members with dots and elements with an index, as
    // in ResponseUser.cards[0].libId.
    const std::vector<Case> cases = {
        {R"({"level":"4"})", "ResponseUser.level"},
        {R"({"currency":{"currency1":1.5}})", "ResponseUser.currency.currency1"},
        {R"({"cards":[{"libId":"x"}]})", "ResponseUser.cards[0].libId"},
        {R"({"tutorialBetComplete":1})", "ResponseUser.tutorialBetComplete"},
        {R"({"modifiers":{}})", "ResponseUser.modifiers"},
    };
    for (const auto& c : cases) {
        // The message has to be inspected, so the exception is caught by hand. A text that parses
        // without error is recorded as a failure, and the loop goes on to the next case.
        try {
            json::FromJson<ResponseUser>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const json::TypeError& error) {
            // rfind with position 0 can match at the very start and nowhere else, so the result is
            // 0 exactly when the message begins with the path.
            EXPECT_EQ(std::string(error.what()).rfind(c.field, 0), 0u) << error.what();
        }
    }
}

TEST(ResponseUser, SmallUserAnswersReadTheirBlocks) {
    const auto sync = json::FromJson<UserSyncResponse>(R"({"events":[]})");
    ASSERT_TRUE(sync.events.has_value());
    EXPECT_TRUE(sync.events->empty());

    const auto hack = json::FromJson<UserHackDropsResponse>(
        R"({"user":{"energy":{"current":50}},"drop":[{"id":12,"energy":50}]})");
    EXPECT_EQ(hack.user.energy.current, 50);
    EXPECT_EQ(hack.drop->at(0).energy, 50);

    const auto news = json::FromJson<NewsCompleteResponse>(R"({"user":{"news":[{"id":3}]}})");
    EXPECT_EQ(news.user.news->at(0).id, 3);

    const auto shop = json::FromJson<ShopBuyResponse>(
        R"({"user":{"shopPurchase":[{"libId":8}]},"drop":[{"id":1,"currency1":5}]})");
    EXPECT_EQ(shop.user.shopPurchase->at(0).libId, 8);
    // Events were not sent here, so the optional is empty, whereas the sync answer above sent []
    // and holds an empty list.
    EXPECT_FALSE(shop.events.has_value());
    EXPECT_EQ(shop.drop->at(0).currency1, 5);
}

}  // namespace
}  // namespace kestrune
