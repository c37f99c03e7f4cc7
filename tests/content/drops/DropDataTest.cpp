#include "content/drops/DropData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {
namespace {

using Modifiers = std::vector<std::pair<std::int32_t, std::int32_t>>;

Modifiers Pairs(const std::optional<std::vector<DropData::Data::Modifier>>& entries) {
    Modifiers pairs;
    for (const auto& entry : entries.value()) pairs.emplace_back(entry.id, entry.count);
    return pairs;
}

Modifiers Pairs(const std::optional<std::vector<DropData::Data::Parts>>& entries) {
    Modifiers pairs;
    for (const auto& entry : entries.value()) pairs.emplace_back(entry.id, entry.count);
    return pairs;
}

DropData FromServer(const std::string& text) {
    DropData drop;
    drop.LoadFromServer(json::FromJson<ResponseDrop>(text));
    return drop;
}

TEST(DropData, ReadsTheLibraryShapeAndKeepsAbsentListsAbsent) {
    auto drop = json::FromJson<DropData>(R"({"id":6,"data":{"currency2":40,"slot":2,
        "modifiers":[],"cards":[{"id":3,"image":"hero","age":21}],
        "currency":[{"id":1,"min":5,"max":10}]}})");

    EXPECT_EQ(drop.Type(), EDropType::CARDS);
    EXPECT_EQ(drop.GetCurrency2Count(), 40);
    EXPECT_EQ(drop.GetSlotCount(), 2);
    ASSERT_TRUE(drop.GetModifiers().has_value());
    EXPECT_TRUE(drop.GetModifiers()->empty());
    EXPECT_FALSE(drop.GetModifierParts().has_value());
    EXPECT_FALSE(drop.GetCardXp().has_value());
    EXPECT_FALSE(drop.GetBundleModifierTiers().has_value());
    ASSERT_EQ(drop.GetCards()->size(), 1u);
    EXPECT_EQ((*drop.GetCards())[0].image, "hero");
    EXPECT_EQ((*drop.GetBundleCurrency())[0].max, 10);
    EXPECT_EQ(&drop.GetCards(), &drop.data.cards);
}

TEST(DropData, DefaultRecordHoldsNothingAndNoLists) {
    const DropData drop;
    EXPECT_EQ(drop.id, 0);
    EXPECT_EQ(drop.GetCurrency1Count() + drop.GetEnergyCount() + drop.GetUserXpCount(), 0);
    EXPECT_FALSE(drop.GetModifiers() || drop.GetModifierParts() || drop.GetCards() ||
                 drop.GetCardXp() || drop.data.charSelect || drop.GetBundleCurrency() ||
                 drop.GetBundleModifierTiers() || drop.GetBundleCharTiers());
}

TEST(DropDataLoadFromServer, SplitsServerModifierEntriesIntoModifiersAndParts) {
    struct Case {
        const char* entries;
        Modifiers modifiers;
        Modifiers parts;
    };
    const Case cases[] = {
        {R"([{"id":7,"count":0,"parts":3}])", {}, {{7, 3}}},
        {R"([{"id":7,"count":2,"parts":0}])", {{7, 2}}, {}},
        {R"([{"id":7,"count":2,"parts":3}])", {{7, 2}}, {{7, 3}}},
        {R"([{"id":7,"count":0,"parts":0},{"id":8,"count":-1,"parts":-2}])", {}, {}},
        {R"([{"id":7}])", {}, {}},
        {R"([{"id":1,"count":1},{"id":2,"parts":4},{"id":3,"count":5,"parts":6}])",
         {{1, 1}, {3, 5}},
         {{2, 4}, {3, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        const auto drop = FromServer(std::string(R"({"id":4,"modifiers":)") + c.entries + "}");
        EXPECT_EQ(Pairs(drop.GetModifiers()), c.modifiers);
        EXPECT_EQ(Pairs(drop.GetModifierParts()), c.parts);
    }
}

TEST(DropDataLoadFromServer, CopiesCountsCardsAndCardExperience) {
    const auto drop = FromServer(R"({"id":6,"currency1":1,"currency2":2,"energy":3,"userXp":4,
        "cards":[{"libId":12,"age":30,"name":"x","currentGeneration":{"image":"g7"}},
                 {"libId":13}],
        "cardXp":[{"cardId":"c-1","count":50}]})");

    EXPECT_EQ(drop.id, 6);
    EXPECT_EQ(drop.GetCurrency1Count(), 1);
    EXPECT_EQ(drop.GetCurrency2Count(), 2);
    EXPECT_EQ(drop.GetEnergyCount(), 3);
    EXPECT_EQ(drop.GetUserXpCount(), 4);
    ASSERT_EQ(drop.GetCards()->size(), 2u);
    const auto& card = (*drop.GetCards())[0];
    EXPECT_EQ(card.id, 12);
    EXPECT_EQ(card.image, "g7");
    EXPECT_EQ(card.age, 30);
    // A card without a generation gets an empty picture.
    EXPECT_EQ((*drop.GetCards())[1].image, "");
    ASSERT_EQ(drop.GetCardXp()->size(), 1u);
    EXPECT_EQ((*drop.GetCardXp())[0].cardId, "c-1");
    EXPECT_EQ((*drop.GetCardXp())[0].count, 50);
}

TEST(DropDataLoadFromServer, MissingServerArraysGiveEmptyListsAndRangesStayAbsent) {
    const auto drop = FromServer(R"({"id":9,"slots":[{"count":2,"type":"card"}],
        "platformId":"p-1"})");

    ASSERT_TRUE(drop.GetModifiers() && drop.GetModifierParts() && drop.GetCards() &&
                drop.GetCardXp());
    EXPECT_TRUE(drop.GetModifiers()->empty());
    EXPECT_TRUE(drop.GetModifierParts()->empty());
    EXPECT_TRUE(drop.GetCards()->empty());
    EXPECT_TRUE(drop.GetCardXp()->empty());
    EXPECT_EQ(drop.GetSlotCount(), 0);
    EXPECT_FALSE(drop.data.charSelect || drop.GetBundleCurrency() ||
                 drop.GetBundleModifierTiers() || drop.GetBundleCharTiers());
}

TEST(DropDataLoadFromServer, ReplacesWhatTheRecordHeldBefore) {
    auto drop = json::FromJson<DropData>(R"({"id":13,"data":{"currency1":9,"slot":5,
        "charSelect":[{"id":1}],"currency":[{"id":2,"min":1,"max":2}],
        "modifierTiers":[{"id":1}],"charTiers":[{"id":1}],
        "cards":[{"id":1},{"id":2}]}})");

    drop.LoadFromServer(json::FromJson<ResponseDrop>(R"({"id":2,"currency2":15})"));

    EXPECT_EQ(drop.Type(), EDropType::CURRENCY2);
    EXPECT_EQ(drop.GetCurrency1Count(), 0);
    EXPECT_EQ(drop.GetCurrency2Count(), 15);
    EXPECT_EQ(drop.GetSlotCount(), 0);
    EXPECT_TRUE(drop.GetCards()->empty());
    EXPECT_FALSE(drop.data.charSelect || drop.GetBundleCurrency() ||
                 drop.GetBundleModifierTiers() || drop.GetBundleCharTiers());
}

TEST(DropData, IsEmptyNeedsPresentZeroSumModifiersAndNothingElseButCardsAndSlots) {
    struct Case {
        const char* data;
        bool empty;
    };
    const Case cases[] = {
        {R"({"modifiers":[],"parts":[]})", true},
        {R"({"modifiers":[],"parts":[],"cards":[{"id":1}],"slot":3})", true},
        {R"({"modifiers":[{"id":1,"count":2},{"id":2,"count":-2}],"parts":[]})", true},
        {R"({"modifiers":[],"parts":[],"cardXp":[],"currency":[],"modifierTiers":[],
             "charTiers":[]})",
         true},
        {R"({"parts":[]})", false},
        {R"({"modifiers":[]})", false},
        {"{}", false},
        {R"({"modifiers":[{"id":1,"count":1}],"parts":[]})", false},
        {R"({"modifiers":[],"parts":[{"id":1,"count":1}]})", false},
        {R"({"modifiers":[],"parts":[],"currency1":1})", false},
        {R"({"modifiers":[],"parts":[],"currency2":1})", false},
        {R"({"modifiers":[],"parts":[],"energy":1})", false},
        {R"({"modifiers":[],"parts":[],"userXp":1})", false},
        {R"({"modifiers":[],"parts":[],"cardXp":[{"cardId":"a"}]})", false},
        {R"({"modifiers":[],"parts":[],"currency":[{"id":1}]})", false},
        {R"({"modifiers":[],"parts":[],"modifierTiers":[{"id":1}]})", false},
        {R"({"modifiers":[],"parts":[],"charTiers":[{"id":1}]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const auto drop = json::FromJson<DropData>(std::string(R"({"data":)") + c.data + "}");
        EXPECT_EQ(drop.IsEmpty(), c.empty);
    }
}

TEST(DropData, ServerDropOfOnlyCardsIsEmpty) {
    EXPECT_TRUE(FromServer(R"({"id":6,"cards":[{"libId":1}]})").IsEmpty());
    EXPECT_FALSE(FromServer(R"({"id":5,"userXp":10})").IsEmpty());
}

}  // namespace
}  // namespace kestrune
