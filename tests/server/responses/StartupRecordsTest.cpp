/*
 * Checks the records exchanged while the game starts, along with the reward, billing and browser
 * canvas ones. The init answer is read from one large text and probed at its deepest blocks; the
 * other answers get short texts of their own. Besides reading, the tests cover two small
 * computations on the records, the splitting of hints and the fullscreen panel decision, and one
 * write back to JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/game/CanvasWindowData.h"
#include "server/responses/AbStartResponse.h"
#include "server/responses/AuthorizeResponse.h"
#include "server/responses/BillingCompleteResponse.h"
#include "server/responses/BillingGetResponse.h"
#include "server/responses/InitConnectionResponse.h"
#include "server/responses/TakeRewardsResponse.h"

namespace kestrune {
namespace {

// The userId of 4000000000 is above the signed 32-bit maximum of 2147483647 but below the unsigned
// one of 4294967295, so a signed 32-bit field could not hold it.
constexpr const char* kInit = R"({
  "game": {"apiUrl": "api.example.test", "staticUrl": "static.example.test/kestrune",
           "pid": "12", "userId": 4000000000,
           "authvars": {"platformId": "p-9", "locale": "en", "try": true, "ref": "store"}},
  "abTesting": [{"id": 5, "available": true,
                 "library": [{"version": "1.4", "url": "lib/1.4.json", "name": "main"}],
                 "targeting": [{"id": 1, "data": {"level": {"min": 2}}}], "exitTargeting": []}],
  "initControl": {"appVersionV2": "1.0.3", "libraryUpdateVersionV2": "1.0.0",
                  "softLibraryUpdateVersionV2": "", "hints": "Bet|Win|Collect", "hintsTimeout": 4,
                  "afAttributionWaitingTime": 2.5,
                  "window": {"appVersion": {"title": "Update", "description": "New version",
                                            "okBtn": "OK"},
                             "libraryError": {"title": "Oops", "retry": "Retry"},
                             "versionAlert": {"confirmationDictionary": ["yes"]}}},
  "localeAvailable": ["en", "ru"],
  "libraryList": [{"version": "1.3"}, {"version": "1.3"}, {"version": "1.4",
                   "overrideVersion": "1.4b"}],
  "rewards": [{"id": 31, "title": "Gift", "text": "For you",
               "drop": [{"id": 1, "data": {"currency1": 10}}]}]
})";

TEST(StartupRecords, ReadsTheInitAnswer) {
    const auto init = json::FromJson<InitConnectionResponse>(kInit);
    EXPECT_EQ(init.game.userId, 4000000000u);
    // "try" is a C++ keyword and cannot name a member, so the JSON key maps to tryFlag.
    EXPECT_TRUE(init.game.authvars.tryFlag);
    EXPECT_EQ(init.game.authvars.ref, "store");
    const auto& test = init.abTesting->at(0);
    EXPECT_TRUE(test.available);
    EXPECT_EQ(test.targeting->at(0).data.level.min, 2);
    // The targeting rule inside a test entry follows the same defaults as one read alone: min was
    // sent as 2, max was not sent and reads as -1.
    EXPECT_EQ(test.targeting->at(0).data.level.max, -1);
    EXPECT_TRUE(test.exitTargeting->empty());
    EXPECT_EQ(init.initControl.window.appVersion.okBtn, "OK");
    EXPECT_EQ(init.initControl.window.libraryError.retry, "Retry");
    // Index 2 is reached because the two entries with version 1.3 are both kept; merging
    // duplicates would shift the list.
    EXPECT_EQ(init.libraryList->at(2).overrideVersion, "1.4b");
    EXPECT_EQ(init.rewards->at(0).drop->at(0).data.currency1, 10);
    // Writing must use the key "try" again, not the member's name. The search text has no space
    // after the colon, so it also relies on compact output.
    EXPECT_NE(json::ToJson(init.game.authvars).find("\"try\":true"), std::string::npos);
}

TEST(StartupRecords, HintsSplitOnTheBar) {
    InitConnectionResponse::InitControlData control;
    // No hints must give an empty list, not a list holding one empty string.
    EXPECT_TRUE(control.GetHints().empty());
    control.hints = "Bet|Win|Collect";
    EXPECT_EQ(control.GetHints(), (std::vector<std::string>{"Bet", "Win", "Collect"}));
    // A text without a bar is one whole hint.
    control.hints = "One";
    EXPECT_EQ(control.GetHints(), (std::vector<std::string>{"One"}));
}

TEST(StartupRecords, OtherStartupAndBillingAnswers) {
    const auto authorize = json::FromJson<AuthorizeResponse>(
        R"({"user":{"sessionId":8,"type":"User","geoIp":{"country":"FR"}},"rewards":[]})");
    EXPECT_EQ(authorize.user.sessionId, 8);
    EXPECT_EQ(authorize.user.geoIp.country, "FR");

    const auto take = json::FromJson<TakeRewardsResponse>(
        R"({"validRewards":[31],"drop":[{"id":13,"platformId":"p-10"}]})");
    EXPECT_EQ(take.drop->at(0).platformId, "p-10");

    const auto ab = json::FromJson<AbStartResponse>(R"({"abId":0})");
    EXPECT_EQ(ab.abId, 0);
    // The library block was not sent, yet the member can be used: it is a plain record whose
    // version is an empty string.
    EXPECT_TRUE(ab.library.version.empty());

    const auto billing =
        json::FromJson<BillingCompleteResponse>(R"({"status":"pending","drop":[]})");
    EXPECT_EQ(billing.status, "pending");

    const auto get = json::FromJson<BillingGetResponse>(
        R"({"transactions":[{"transaction_id":"t1","currency":1,"amount":5,"bank_id":2}]})");
    EXPECT_EQ(get.transactions->at(0).bank_id, 2);
}

TEST(StartupRecords, WrongTypesAreErrors) {
    // The four texts put a negative number in an unsigned field, a number in a string, a string in
    // a number and an object where a list belongs.
    for (const char* text :
         {R"({"game":{"userId":-1}})", R"({"game":{"pid":12}})",
          R"({"initControl":{"hintsTimeout":"4"}})", R"({"libraryList":{"version":"1"}})"}) {
        EXPECT_THROW(json::FromJson<InitConnectionResponse>(text), json::TypeError) << text;
    }
}

TEST(StartupRecords, TheCanvasRecordOfTheBrowserBuildReadsItsFieldsAndKeepsDefaults) {
    const auto data = json::FromJson<CanvasWindowData>(R"({
        "canvasSize": {"width": 1080, "height": 1920},
        "game": {"apiUrl": "https://api.example", "pid": "7"},
        "deviceType": "mobile", "fullscreenAvailable": true, "extra": 1})");
    EXPECT_EQ(data.canvasSize.width, 1080);
    EXPECT_EQ(data.canvasSize.height, 1920);
    EXPECT_EQ(data.game.apiUrl, "https://api.example");
    EXPECT_TRUE(data.OffersFullscreenPanel());

    // The panel needs both conditions. Mobile with fullscreen available gave true above; here
    // desktop with it available gives false, and further down mobile with the flag unsent gives
    // false too.
    const auto desktop = json::FromJson<CanvasWindowData>(R"({"deviceType": "desktop",
        "fullscreenAvailable": true})");
    EXPECT_FALSE(desktop.OffersFullscreenPanel());
    // An unsent canvas size reads as 0, not as the -1 that other records use for unset numbers.
    EXPECT_EQ(desktop.canvasSize.width, 0);
    EXPECT_FALSE(
        json::FromJson<CanvasWindowData>(R"({"deviceType": "mobile"})").OffersFullscreenPanel());
}

}  // namespace
}  // namespace kestrune
