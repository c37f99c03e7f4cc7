/*
 * Checks how the locally saved record is written to JSON, uploaded, and read back from the
 * server's copy, and how two of its parts, the A/B test and billing data, update themselves. The
 * upload's own text is spliced into a server answer, so writer and reader are tested against each
 * other and not against a hand-made sample.
 */
#include "player/LocalData.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/FieldSerializer.h"
#include "server/requests/SyncSetDataRequest.h"
#include "server/responses/SyncGetDataResponse.h"

namespace kestrune {
namespace {

TEST(LocalData, NewRecordHasItsDefaults) {
    const std::string text = json::ToJson(LocalData{});
    EXPECT_NE(text.find("\"MaxCharLevel\":1"), std::string::npos);
    EXPECT_NE(text.find("\"SortingType\":1"), std::string::npos);
    EXPECT_NE(text.find("\"SelectedArenaId\":-1"), std::string::npos);
    // The tail of 14 characters is the last field together with the closing brace, so SessionId
    // must stay the last field written.
    EXPECT_EQ(text.substr(text.size() - 14), "\"SessionId\":1}");
    // Session-only dungeon records are not written.
    EXPECT_EQ(text.find("DungeonsInfo"), std::string::npos);
}

TEST(LocalData, RoundTripsThroughTheUploadAndTheServerCopy) {
    LocalData local;
    local.TimeHack = 3600;
    local.Events.Shown = {"e1"};
    // Only the current offer is set; LastOffer stays empty to show that an absent value is still
    // absent after the trip.
    local.ShopOffers.CurrentOffer = ShopOffersData::OfferInfo{4, 1, 10, 20, 0, 0, false};
    local.Billing.pendingPayment = PendingPayment(3, "gems.small", 0.99f, 0, 2);
    // Added so that the empty list at the end proves the entry was left out, not that there was
    // nothing to write.
    local.Dungeon.DungeonsInfo.emplace_back().id = 5;

    const SyncSetDataRequest upload(local);
    ASSERT_EQ(upload.WwwArgs().size(), 1u);
    const auto& [key, document] = upload.WwwArgs()[0];
    EXPECT_EQ(key, "game");
    EXPECT_EQ(document.rfind("{\"syncData\":{", 0), 0u);
    EXPECT_NE(document.find("\"_storeId\":\"gems.small\""), std::string::npos);

    // Skips the 12 characters of {"syncData": and drops the document's final brace, 13 characters
    // in all, which leaves the bare record. The two braces appended close "game" and the answer.
    const auto answer = json::FromJson<SyncGetDataResponse>(
        R"({"game":{"lastSyncStamp":1700000000,"_id":3,"syncData":)" +
        document.substr(12, document.size() - 13) + "}}");
    const LocalData& stored = answer.game.syncData;
    EXPECT_EQ(answer.game.lastSyncStamp, 1700000000);
    EXPECT_EQ(stored.TimeHack, 3600);
    EXPECT_EQ(stored.ShopOffers.CurrentOffer->Id, 4);
    EXPECT_FALSE(stored.ShopOffers.LastOffer.has_value());
    EXPECT_EQ(stored.Billing.pendingPayment->StoreId(), "gems.small");
    EXPECT_TRUE(stored.Dungeon.DungeonsInfo.empty());
}

// Only Age is present in the answer; the other fields keep the values a new record has instead of
// falling to 0.
TEST(LocalData, MissingKeysKeepTheNewRecordDefaults) {
    const auto answer = json::FromJson<SyncGetDataResponse>(
        R"({"game":{"lastSyncStamp":0,"syncData":{"Age":30}}})");
    EXPECT_EQ(answer.game.syncData.Age, 30);
    EXPECT_EQ(answer.game.syncData.MaxCharLevel, 1);
    EXPECT_EQ(answer.game.syncData.SessionId, 1);
}

// The result says whether the call changed anything, so repeating it gives false. Main mode stores
// the text "null" as libver, not an empty string.
TEST(AbTestData, ReportsWhetherAnythingChanged) {
    AbTestData test;
    EXPECT_TRUE(test.SetData(5, "1.4", "b", "exp"));
    EXPECT_FALSE(test.SetData(5, "1.4", "b", "exp"));
    EXPECT_TRUE(test.SetMainMode());
    EXPECT_EQ(test.libver, "null");
    EXPECT_FALSE(test.SetMainMode());
}

// The third item repeats the second's 2 but has other amounts and another last string, so those do
// not make it new. Refusing it leaves the totals alone: max stays 4.99 and not 9.99, and paidV2 is
// 1.0 + 2.5 = 3.5.
TEST(BillingData, AddItemKeepsTotalsAndRefusesRepeats) {
    BillingData billing;
    EXPECT_TRUE(billing.AddItem({100, "ot", 1, 0.125, 1.0, "o1"}));
    EXPECT_TRUE(billing.AddItem({100, "ot", 2, 4.99, 2.5, "o2"}));
    EXPECT_FALSE(billing.AddItem({100, "ot", 2, 9.99, 9.0, "o3"}));

    EXPECT_EQ(billing.count, 2);
    // 5.115 is written 5.11499.. in binary; the sum of 0.125 and 4.99 rounds to 5.12 or 5.11.
    EXPECT_NEAR(billing.paid, 5.12, 0.011);
    EXPECT_DOUBLE_EQ(billing.max, 4.99);
    EXPECT_DOUBLE_EQ(billing.paidV2, 3.5);
    EXPECT_DOUBLE_EQ(billing.maxV2, 2.5);

    // 0.125 is exact in binary and lies halfway between two cents; it goes to the even digit,
    // 0.12, where rounding half up would give 0.13.
    BillingData even;
    even.AddItem({1, "ot", 1, 0.125, 0.0, ""});
    EXPECT_DOUBLE_EQ(even.paid, 0.12);
}

}  // namespace
}  // namespace kestrune
