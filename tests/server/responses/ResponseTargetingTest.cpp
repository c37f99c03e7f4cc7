/*
 * Checks how a targeting rule reads from JSON: a bound the text leaves out takes the record's own
 * default, an absent list stays distinct from an empty one, and a negative id is refused. The
 * tests share nothing; each parses its own literal through json::FromJson.
 */
#include "content/library/ResponseTargeting.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/json/FieldSerializer.h"

namespace kestrune {
namespace {

TEST(ResponseTargeting, UnsentCriterionRecordsReadWithUnsetBounds) {
    const auto rule = json::FromJson<ResponseTargeting>(
        R"({"id":1,"data":{"level":{"min":5,"max":10},"paidMax":{"min":4.99}}})");
    const auto& data = rule.data;

    EXPECT_EQ(rule.id, 1u);
    EXPECT_FALSE(data.all);
    EXPECT_EQ(data.level.min, 5);
    EXPECT_EQ(data.level.max, 10);
    EXPECT_DOUBLE_EQ(data.paidMax.min, 4.99);
    // Defaults apply field by field, not block by block: paidMax was sent with a min alone, so its
    // max still reads as unset.
    EXPECT_DOUBLE_EQ(data.paidMax.max, -1.0);
    EXPECT_EQ(data.coins.min, ResponseTargeting::DEFAULT_MINMAX_VALUE);
    EXPECT_EQ(data.shopBuy.maxCount, -1);
    EXPECT_EQ(data.burningTimeRemaining.time, ResponseTargeting::DEFAULT_INT_VALUE);
    EXPECT_EQ(data.timeSinceLastPayment, -1);
    EXPECT_EQ(data.previousRating, -1);
    EXPECT_EQ(data.dungeonsAvailable.max, -1);
    // Unlike the bounds above, an unsent chapter is 0, so it cannot be told from a sent 0.
    EXPECT_EQ(data.chapter, 0);
}

TEST(ResponseTargeting, EmptyDataLeavesEveryBoundUnsetAndEveryListAbsent) {
    const auto rule = json::FromJson<ResponseTargeting>(R"({"id":1,"data":{}})");
    EXPECT_EQ(rule.data.level.min, -1);
    EXPECT_EQ(rule.data.level.max, -1);
    EXPECT_FALSE(rule.data.country || rule.data.platform || rule.data.systemLanguage ||
                 rule.data.localeList || rule.data.registerMask ||
                 rule.data.excludeAndroidSdkVersions || rule.data.decorSkins);
}

TEST(ResponseTargeting, SentEmptyListDiffersFromAnAbsentOne) {
    const auto rule = json::FromJson<ResponseTargeting>(
        R"({"id":9,"data":{"all":true,"country":[],"systemLanguage":[{"systemLanguage":"Russian"}],
            "afCampaign":"summer,winter"}})");
    // The assertion has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(rule.data.country.has_value());
    EXPECT_TRUE(rule.data.country->empty());
    EXPECT_EQ(rule.data.systemLanguage->at(0).systemLanguage, "Russian");
    EXPECT_EQ(rule.data.afCampaign, "summer,winter");
    EXPECT_TRUE(rule.data.all);
}

TEST(ResponseTargeting, KindIsUnsigned) {
    // The negative id must raise an error instead of wrapping round to a large unsigned number.
    EXPECT_THROW(json::FromJson<ResponseTargeting>(R"({"id":-1})"), json::TypeError);
}

}  // namespace
}  // namespace kestrune
