/*
 * Builds prices from JSON entry lists and checks the amounts they report for each kind, how a
 * subtraction below zero is handled, and that a clone keeps its own amounts. Entries() turns the
 * text of a JSON array into the vector that the Price constructor takes, going through PriceList.
 * The fixture base supplies logged(), which the negative case reads back.
 */
#include "content/drops/Price.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/FieldSerializer.h"
#include "support/EngineFixture.h"

namespace kestrune {
namespace {

struct PriceList {
    std::vector<PriceData> list;
};
JSON_FIELDS(PriceList, list)

std::vector<PriceData> Entries(const char* text) {
    // The array is wrapped as the "list" field of an object so that the field serializer can read
    // it.
    return json::FromJson<PriceList>(std::string(R"({"list":)") + text + "}").list;
}

class PriceTest : public testsupport::EngineTest {};

TEST_F(PriceTest, EntriesAddByTheirKind) {
    struct Case {
        const char* name;
        const char* entries;
        std::int32_t currency1, currency2, energy, adv;
        bool empty;
    };
    // In the first row, _id 0 lets id 2 decide, while _id 2 wins over id 7, so both entries are
    // currency2: 50 + 25 = 75.
    const std::vector<Case> cases = {
        {"kind from _id, else id",
         R"([{"_id":0,"id":2,"data":{"currency2":50}},{"_id":2,"id":7,"data":{"currency2":25}}])",
         0, 75, 0, 0, false},
        {"no positive kind is skipped", R"([{"_id":0,"id":-1,"data":{"currency1":9}}])", 0, 0, 0, 0,
         true},
        {"only the kind's amount counts", R"([{"id":1,"data":{"currency1":3,"currency2":40}}])", 3,
         0, 0, 0, false},
        {"adverts alone are empty", R"([{"id":5,"data":{"count":2}}])", 0, 0, 0, 2, true},
        {"modifier entries carry nothing", R"([{"id":4,"data":{"currency1":5}},
                                              {"id":3,"data":{"energy":6}}])",
         0, 0, 6, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Price price(Entries(c.entries));
        EXPECT_EQ(price.GetCurrency1Count(), c.currency1);
        EXPECT_EQ(price.GetCurrency2Count(), c.currency2);
        EXPECT_EQ(price.GetEnergyCount(), c.energy);
        EXPECT_EQ(price.GetAdvCount(), c.adv);
        EXPECT_EQ(price.IsEmpty(), c.empty);
    }
    EXPECT_TRUE(Price(std::optional<std::vector<PriceData>>{}).IsEmpty());
}

TEST_F(PriceTest, NegativePartsAreLoggedAndKept) {
    Price price(Entries(R"([{"id":3,"data":{"energy":3}}])"));
    // 3 - 5 = -2: the amount is stored below zero, not clamped, and the log shows the new value.
    price.ChangeEnergyItem(-5);
    EXPECT_EQ(price.GetEnergyCount(), -2);
    ASSERT_FALSE(logged().empty());
    EXPECT_NE(logged().back().text.find("Price : ChangeEnergyItem -> -2"), std::string::npos);
}

TEST_F(PriceTest, SubtractingAPartAndCloning) {
    Price price(Entries(R"([{"id":1,"data":{"currency1":10}},{"id":5,"data":{"count":1}}])"));
    const Price copy = price.Clone();

    price.SubtractPricePart(Currency1PriceItem(4));
    price.SubtractPricePart(AdvPriceItem(1));

    EXPECT_EQ(price.GetCurrency1Count(), 6);
    // The advert count stays at 1 after an advert part is subtracted, while currency1 drops from
    // 10 to 6.
    EXPECT_EQ(price.GetAdvCount(), 1);
    EXPECT_EQ(copy.GetCurrency1Count(), 10);
}

}  // namespace
}  // namespace kestrune
