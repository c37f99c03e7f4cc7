/*
 * Checks how a rarity adds up the prices of its modification steps, on one shared three-step
 * record and on a record without steps. One method gives a single total over all price parts and
 * another gives one entry per step from the currency2 parts, so the two differ at the second step.
 * Both repeat the last step when more steps are asked for than exist.
 */
#include "content/library/CharRarityLibItem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/CharRarityLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "platform/json/FieldSerializer.h"

namespace kestrune::testing {
namespace {

// Three steps costing 10, 20 and 30 coins; the second step also has a diamond part whose
// currency2 amount only the total counts.
constexpr const char* kRarity = R"({"id":3,"modificationPrice":[
    {"price":[{"id":2,"data":{"currency2":10}}]},
    {"price":[{"_id":2,"data":{"currency2":15}},{"id":1,"data":{"currency1":4,"currency2":5}}]},
    {"price":[{"id":2,"data":{"currency2":30}}]}]})";

// Also checks that each entry is of kind 2, so callers need to compare just the amounts.
std::vector<std::int32_t> Amounts(const std::vector<PriceData>& entries) {
    std::vector<std::int32_t> amounts;
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.Id(), 2);
        amounts.push_back(entry.GetCurrency2Count());
    }
    return amounts;
}

TEST(CharRarityLibItem, TotalCountsEveryPartAndRepeatsTheLastStep) {
    const auto rarity = json::FromJson<CharRarityLibItem>(kRarity);
    struct Case {
        std::int32_t lastIndex;
        std::int32_t total;
    };
    // The argument works as a count of steps: 2 gives 10 + (15 + 5) = 30, and 5 repeats the third
    // step, 10 + 20 + 30 + 30 + 30 = 120. Zero and negative counts give 0.
    const Case cases[] = {{0, 0}, {-2, 0}, {1, 10}, {2, 30}, {3, 60}, {5, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastIndex);
        const auto total = rarity.GetAllModificationPriceInCurrency2(c.lastIndex);
        EXPECT_EQ(total.Id(), 2);
        EXPECT_EQ(total.GetCurrency2Count(), c.total);
        EXPECT_EQ(total.GetCurrency1Count(), 0);
    }
}

TEST(CharRarityLibItem, PerStepPricesCountOnlyCurrency2Parts) {
    const auto rarity = json::FromJson<CharRarityLibItem>(kRarity);
    // The second step gives 15 and not 20, because the 5 sits in a part of kind 1.
    EXPECT_EQ(Amounts(rarity.GetAllPriceDataInCurrency2(5)),
              (std::vector<std::int32_t>{10, 15, 30, 30, 30}));
    EXPECT_TRUE(rarity.GetAllPriceDataInCurrency2(0).empty());
    // A negative count throws here, whereas the total answers it with 0.
    EXPECT_THROW(rarity.GetAllPriceDataInCurrency2(-1), std::out_of_range);
}

TEST(CharRarityLibItem, RarityWithoutStepsHasNoPriceForAnyStep) {
    const auto rarity = json::FromJson<CharRarityLibItem>(R"({"id":1})");
    EXPECT_EQ(rarity.GetAllModificationPriceInCurrency2(0).GetCurrency2Count(), 0);
    // With no steps there is no last one to repeat, so asking for one step throws, while zero
    // steps still cost 0.
    EXPECT_THROW(rarity.GetAllModificationPriceInCurrency2(1), std::out_of_range);
    EXPECT_THROW(rarity.GetAllPriceDataInCurrency2(1), std::out_of_range);
}

TEST(CharRarityLibItem, ModificationPriceItemIsTheStepsOwnPriceList) {
    auto rarity = json::FromJson<CharRarityLibItem>(kRarity);
    // Comparing addresses shows that the method returns the record's own list and not a copy. Its
    // argument is a zero-based index, so 3 is already out of range.
    EXPECT_EQ(&rarity.GetModificationPriceItem(1), &rarity.modificationPrice[1].price);
    EXPECT_EQ(rarity.GetModificationPriceItem(2)[0].GetCurrency2Count(), 30);
    EXPECT_THROW(rarity.GetModificationPriceItem(3), std::out_of_range);
    EXPECT_THROW(rarity.GetModificationPriceItem(-1), std::out_of_range);
}

TEST(CharRarityLibrary, LooksRaritiesUpByTheirValue) {
    CharRarityLibrary library;
    library.Load(ParseContentDocument(std::string(R"({"charRarity":[)") + kRarity + "]}"));
    // Epic finds the record with id 3, and a rarity without a record gives null.
    EXPECT_EQ(library.GetItemByType(ECharacterRarityType::Epic), library.GetItem(3));
    EXPECT_EQ(library.GetItemByType(ECharacterRarityType::CommonOnboarding), nullptr);
}

}  // namespace
}  // namespace kestrune::testing
