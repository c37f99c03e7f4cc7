#include "content/drops/PriceData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/json/FieldSerializer.h"

namespace kestrune {
namespace {

TEST(PriceData, KindIsThePositiveOfUnderscoreIdThenId) {
    struct Case {
        std::int32_t underscoreId;
        std::int32_t id;
        std::int32_t kind;
    };
    const Case cases[] = {
        {0, 2, 2}, {2, 7, 2}, {0, 0, 0}, {-1, -3, 0}, {-1, 5, 5}, {3, -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.underscoreId << ", " << c.id);
        PriceData entry;
        entry._id = c.underscoreId;
        entry.id = c.id;
        EXPECT_EQ(entry.Id(), c.kind);
    }
}

TEST(PriceData, ReadsTheUnderscoreIdKeyAndTheAmounts) {
    const auto entry = json::FromJson<PriceData>(
        R"({"_id":3,"id":1,"data":{"currency1":4,"currency2":5,"energy":6,"count":7}})");
    EXPECT_EQ(entry.Id(), 3);
    EXPECT_EQ(entry.GetCurrency1Count(), 4);
    EXPECT_EQ(entry.GetCurrency2Count(), 5);
    EXPECT_EQ(entry.GetEnergyCount(), 6);
    EXPECT_EQ(entry.GetAdvCount(), 7);
}

TEST(PriceData, MultiplyPriceScalesEveryAmountAndLeavesTheEntry) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        PriceData::Data amounts;
        std::int32_t factor;
        PriceData::Data expected;
    };
    const Case cases[] = {
        {{10, 0, 2, 1}, 3, {30, 0, 6, 3}},
        {{10, 5, 2, 1}, 0, {0, 0, 0, 0}},
        {{10, -5, 2, 1}, -2, {-20, 10, -4, -2}},
        // 32-bit products wrap like the game's own arithmetic.
        {{kMax, 0, 0, 0}, 2, {-2, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        PriceData entry;
        entry.data = c.amounts;
        EXPECT_EQ(entry.MultiplyPrice(c.factor), c.expected);
        EXPECT_EQ(entry.data, c.amounts);
    }
}

}  // namespace
}  // namespace kestrune
