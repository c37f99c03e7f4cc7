#include "content/drops/Drops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/library/CharTierLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {
namespace {

DropData Drop(const char* data) {
    return json::FromJson<DropData>(std::string(R"({"id":1,"data":)") + data + "}");
}

std::vector<std::int32_t> Types(const std::vector<std::shared_ptr<DropItem>>& items) {
    std::vector<std::int32_t> types;
    for (const auto& item : items) types.push_back(item->type);
    return types;
}

TEST(Drops, CurrencyRangesTakeTheLargerBoundsOrAddWithAMultiplier) {
    const DropData first = Drop(R"({"currency":[{"id":1,"min":10,"max":20}]})");
    const DropData second = Drop(R"({"currency":[{"id":1,"min":5,"max":30}]})");
    struct Case {
        std::optional<std::int32_t> multiplier;
        std::int32_t min, max;
        const char* text;
    };
    for (const Case& c : {Case{std::nullopt, 10, 30, "10-30"}, Case{1, 15, 50, "15-50"},
                          Case{2, 30, 100, "30-100"}}) {
        Drops drops;
        for (const auto* drop : {&first, &second}) {
            if (c.multiplier) {
                drops.AddToDropsWithMultiplier(*drop, *c.multiplier);
            } else {
                drops.AddToDrops(*drop);
            }
        }
        ASSERT_EQ(drops.BundleCurrency.size(), 1u);
        EXPECT_EQ(drops.BundleCurrency[0]->Min, c.min);
        EXPECT_EQ(drops.BundleCurrency[0]->Max, c.max);
        EXPECT_EQ(drops.BundleCurrency[0]->Count, c.text);
        EXPECT_EQ(drops.BundleCurrency[0]->type, 13);
    }
}

TEST(Drops, MergingRulesPerPart) {
    Drops drops(std::vector<DropData>{
        Drop(R"({"modifierTiers":[{"id":4,"min":1,"max":2}],"modifiers":[{"id":3,"count":0}],
                 "parts":[{"id":3,"count":0}],"cards":[{"id":7,"image":"a"},{"id":7,"image":"b"}],
                 "currency1":-5})"),
        Drop(R"({"modifierTiers":[{"id":4,"min":1,"max":1}],"modifiers":[{"id":3,"count":2}],
                 "parts":[{"id":3,"count":4}],"cardXp":[{"cardId":"c","count":5}]})"),
    });
    EXPECT_EQ(drops.BundleModifierTiers.at(0)->Count, "2-3");
    ASSERT_EQ(drops.Modifiers.size(), 1u);
    EXPECT_EQ(drops.Modifiers[0]->value, 2);
    ASSERT_EQ(drops.ModifierParts.size(), 1u);
    EXPECT_EQ(drops.ModifierParts[0]->value, 4);
    EXPECT_EQ(drops.Cards.size(), 2u);
    EXPECT_EQ(drops.Currency1->value, 0);

    drops.AddToDropsWithMultiplier(Drop(R"({"cards":[{"id":7}],"currency1":5,
                                             "cardXp":[{"cardId":"d","count":2}]})"),
                                   -1);
    EXPECT_EQ(drops.Cards.back()->value, 1);
    EXPECT_EQ(drops.Currency1->value, -5);
    EXPECT_EQ(drops.CardXp.back()->value, -2);
}

TEST(Drops, PartWithZeroCountIsListed) {
    Drops drops;
    drops.AddToDrops(Drop(R"({"parts":[{"id":3,"count":0}]})"));
    EXPECT_EQ(Types(drops.GetAllDropItems()), std::vector<std::int32_t>{7});
    EXPECT_FALSE(drops.IsEmpty());
}

TEST(Drops, ViewOrderAndEmptiness) {
    Drops slotOnly;
    slotOnly.AddToDrops(Drop(R"({"slot":1})"));
    EXPECT_TRUE(slotOnly.IsEmpty());
    EXPECT_EQ(Types(slotOnly.GetAllDropItems()), std::vector<std::int32_t>{9});

    Drops drops;
    drops.AddToDrops(Drop(R"({"charTiers":[{"id":1,"min":1,"max":1}],
        "modifierTiers":[{"id":2,"min":1,"max":1}],"currency":[{"id":2,"min":1,"max":2}],
        "slot":1,"cardXp":[{"cardId":"c","count":1}],"cards":[{"id":5}],
        "parts":[{"id":1,"count":1}],"modifiers":[{"id":1,"count":1}],"userXp":3,"energy":2,
        "currency2":4,"currency1":1})"));
    EXPECT_EQ(Types(drops.GetAllDropItems()),
              (std::vector<std::int32_t>{1, 2, 3, 5, 4, 7, 6, 11, 9, 13, 14, 15}));
    EXPECT_EQ(Types(drops.GetAllDropItemsByShowInChestReward()),
              (std::vector<std::int32_t>{1, 2, 3, 9, 5, 4, 7, 6}));
    // The views hand out the aggregate's own items.
    EXPECT_EQ(drops.GetAllDropItems().front(), drops.Currency1);
}

TEST(Drops, CurrencyAsARange) {
    Drops drops;
    drops.Currency1->value = 50;
    auto range = drops.GetCurrency1();
    EXPECT_EQ(range->Count, "50");

    drops.AddToDrops(Drop(R"({"currency":[{"id":1,"min":10,"max":20}]})"));
    range = drops.GetCurrency1();
    EXPECT_EQ(range->Min, 60);
    EXPECT_EQ(range->Count, "60-70");
    EXPECT_EQ(drops.BundleCurrency[0]->Min, 10);

    EXPECT_EQ(drops.GetCurrency2(), nullptr);
}

struct ServerDrops {
    std::vector<ResponseDrop> drop;
};
JSON_FIELDS(ServerDrops, drop)

TEST(Drops, ServerDropsAreConverted) {
    Drops drops;
    drops.AddToDrops(
        json::FromJson<ServerDrops>(
            R"({"drop":[{"id":2,"currency2":50},{"id":4,"modifiers":[{"id":3,"count":1,"parts":2}]}]})")
            .drop);
    drops.AddToDrops(std::optional<std::vector<ResponseDrop>>{});
    EXPECT_EQ(drops.Currency2->value, 50);
    EXPECT_EQ(drops.Modifiers.at(0)->value, 1);
    EXPECT_EQ(drops.ModifierParts.at(0)->value, 2);
}

class GroupedDropsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto document = testing::ParseContentDocument(R"({
            "char": [{"id": 1, "rarity": 3}, {"id": 2, "rarity": 3}, {"id": 3, "rarity": 1}],
            "charTier": [{"id": 10, "rarity": 2}, {"id": 11, "rarity": 2}],
            "modifier": [{"id": 20, "rarity": 3}, {"id": 21, "rarity": 3}, {"id": 22, "rarity": 1}],
            "modifierTier": [{"id": 30, "modifiers": [{"modifier": 20}, {"modifier": 21}]},
                             {"id": 31, "modifiers": [{"modifier": 21}]},
                             {"id": 32, "modifiers": [{"modifier": 22}, {"modifier": 22}]}]})");
        characters.Load(document);
        charTiers.Load(document);
        modifiers.Load(document);
        modifierTiers.Load(document);
    }

    CharacterLibrary characters;
    CharTierLibrary charTiers;
    ModifierLibrary modifiers;
    ModifierTierLibrary modifierTiers;
};

TEST_F(GroupedDropsTest, CardsCountByRarityInTheAggregate) {
    Drops drops;
    drops.AddToDrops(Drop(R"({"cards":[{"id":1},{"id":2},{"id":1},{"id":3}]})"));
    const Drops before = drops.Clone();

    EXPECT_EQ(drops.GetCards().at(ECharacterRarityType::Epic)->value, 3);
    const auto again = drops.GetCards();
    EXPECT_EQ(again.at(ECharacterRarityType::Epic)->value, 5);
    EXPECT_EQ(again.at(ECharacterRarityType::Common)->value, 1);
    EXPECT_EQ(before.Cards[0]->value, 1);
}

TEST_F(GroupedDropsTest, CharTiersCountDistinctFromTheFirst) {
    Drops drops;
    drops.AddToDrops(Drop(R"({"charTiers":[{"id":10},{"id":11},{"id":11},{"id":10}]})"));
    EXPECT_EQ(drops.GetCharTiersByRare().at(ECharacterRarityType::Rare)->value, 3);
    EXPECT_EQ(drops.BundleCharTiers[0]->value, 0);
}

TEST_F(GroupedDropsTest, ModifierGroups) {
    Drops drops;
    drops.AddToDrops(Drop(R"({"modifierTiers":[{"id":30,"min":1,"max":2},{"id":31,"min":2,"max":2},
                                               {"id":32,"min":1,"max":3}],
                              "parts":[{"id":20,"count":2},{"id":21,"count":3}]})"));
    const Drops copy = drops.Clone();

    const auto byRare = drops.GetModifierTiersByRare();
    EXPECT_EQ(byRare.at(3)->Min, 3);
    EXPECT_EQ(byRare.at(3)->Max, 4);
    EXPECT_EQ(drops.GetModifierPartsByRare().at(3)->value, 5);

    Drops fresh = copy.Clone();
    const auto byType = fresh.GetModifierTiersByType();
    // Tier 30 is stored under 20 and 21; tier 31 adds into it.
    EXPECT_EQ(byType.at(20), byType.at(21));
    EXPECT_EQ(byType.at(21)->Min, 3);
    // Tier 32 names modifier 22 twice and adds into itself.
    EXPECT_EQ(byType.at(22)->Min, 2);
    EXPECT_EQ(byType.at(22)->Max, 6);
}

}  // namespace
}  // namespace kestrune
