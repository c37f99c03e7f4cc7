/*
 * Exercises what records do beyond holding data: finding their bundle, turning stored values into
 * enums, comparing themselves and exposing fields. No test hands the bundle library to a record;
 * once a BundleLibrary exists and is loaded, the records reach it by themselves, so the order of
 * those steps matters. A found bundle is remembered, while a failed lookup is not, and neither is
 * a bundle whose document has been freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "content/library/CharTierLibItem.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierRarityLibrary.h"
#include "content/library/Needs.h"
#include "core/library/BundleLibrary.h"
#include "platform/json/FieldSerializer.h"

namespace kestrune::testing {
namespace {

TEST(RecordBundles, AnUnknownBundleIsAskedForAgainUntilTheBundleLibraryHasIt) {
    BankLibrary bank;
    CharacterLibrary characters;
    ModifierLibrary modifiers;
    auto document = ParseContentDocument(R"({"bank":[{"id":1,"bundle":11}],
        "char":[{"id":2,"bundle":12}], "modifier":[{"id":3,"bundle":11}]})");
    bank.Load(document);
    characters.Load(document);
    modifiers.Load(document);

    // No bundle library at all, then one without the bundles.
    EXPECT_EQ(bank.GetItem(1)->Bundle(), nullptr);
    vornhald::library::BundleLibrary bundles;
    bundles.Load(ParseContentDocument(R"({"bundle":[{"id":5}]})"));
    EXPECT_EQ(bank.GetItem(1)->Bundle(), nullptr);
    EXPECT_EQ(characters.GetItem(2)->Bundle(), nullptr);

    // Holding this document in a local keeps its bundles alive after the library loads another one
    // below. Without it the remembered bundle would go away with the document.
    auto withBundles = ParseContentDocument(R"({"bundle":[{"id":11,"title":"a"},
        {"id":12,"title":"b"}]})");
    bundles.Load(withBundles);
    EXPECT_EQ(bank.GetItem(1)->Bundle(), bundles.GetItem(11));
    EXPECT_EQ(characters.GetItem(2)->Bundle(), bundles.GetItem(12));
    EXPECT_EQ(modifiers.GetItem(3)->Bundle(), bundles.GetItem(11));

    // A found bundle is remembered by the record.
    bundles.Load(ParseContentDocument(R"({"bundle":[]})"));
    // The library no longer has a bundle 11, so this title can only come from what the record
    // remembered.
    EXPECT_EQ(bank.GetItem(1)->Bundle()->title, "a");
}

// The bundle library moved on and freed the document of the remembered record.
TEST(RecordBundles, ARememberedBundleWhoseDocumentIsGoneIsAskedForAgain) {
    BankLibrary bank;
    CharacterLibrary characters;
    ModifierLibrary modifiers;
    auto document = ParseContentDocument(R"({"bank":[{"id":1,"bundle":11}],
        "char":[{"id":2,"bundle":11}], "modifier":[{"id":3,"bundle":11}]})");
    bank.Load(document);
    characters.Load(document);
    modifiers.Load(document);
    vornhald::library::BundleLibrary bundles;
    using Lookup = std::function<vornhald::library::BundleLibItem*()>;
    // Each entry asks its record anew when called, so the same list serves before and after the
    // bundle library changes.
    const std::vector<Lookup> bundleOf = {[&] { return bank.GetItem(1)->Bundle(); },
                                          [&] { return characters.GetItem(2)->Bundle(); },
                                          [&] { return modifiers.GetItem(3)->Bundle(); }};

    // The document is a temporary, so nothing in the test keeps it alive once the next load
    // replaces it.
    bundles.Load(ParseContentDocument(R"({"bundle":[{"id":11,"title":"old"}]})"));
    // All three records must have found the old bundle first. Otherwise the round below would be a
    // first lookup and would say nothing about a remembered one.
    for (const auto& bundle : bundleOf) ASSERT_EQ(bundle()->title, "old");
    bundles.Load(ParseContentDocument(R"({"bundle":[{"id":11,"title":"new"}]})"));
    for (const auto& bundle : bundleOf) {
        ASSERT_NE(bundle(), nullptr);
        EXPECT_EQ(bundle()->title, "new");
    }
}

TEST(CharacterLibItem, TypeRarityAndPrompt) {
    const auto character = json::FromJson<CharacterLibItem>(
        R"({"id":1,"type":"tutorial","rarity":5,"prompt":"a fox"})");
    EXPECT_EQ(character.Type(), ECharType::Tutorial);
    EXPECT_EQ(character.Rarity(), ECharacterRarityType::CommonOnboarding);
    EXPECT_EQ(character.Prompt(), "a fox");

    // Parsing accepts an unknown type; the error comes only when Type() is called, so code that
    // reads the type has to expect it.
    const auto unknown = json::FromJson<CharacterLibItem>(R"({"id":1,"type":"Hero"})");
    EXPECT_THROW(unknown.Type(), std::invalid_argument);
}

TEST(CharTierLibItem, ExposesItsFieldsThroughAccessors) {
    const auto tier = json::FromJson<CharTierLibItem>(
        R"({"id":2,"title":"T","description":"D","rarity":4,"chars":[{"char":1},{"char":2}]})");
    EXPECT_EQ(tier.Title(), "T");
    EXPECT_EQ(tier.Description(), "D");
    EXPECT_EQ(tier.Rarity(), ECharacterRarityType::Legendary);
    EXPECT_EQ(tier.CharsCount(), 2);
}

TEST(ModifierRecords, RarityAndDropsOfTheRarity) {
    const auto modifier = json::FromJson<ModifierLibItem>(R"({"id":1,"rarity":5})");
    // The number 5 means Season here but CommonOnboarding for a character: the two rarities are
    // separate enums.
    EXPECT_EQ(modifier.Rarity(), EModifierRarityType::Season);

    ModifierRarityLibrary library;
    library.Load(ParseContentDocument(
        R"({"modifierRarity":[{"id":2,"drop":[{"id":1,"data":{"currency1":3}}]}]})"));
    // The record gives no type of its own, just an id and its drops, so the type is matched
    // against the id: Rare finds record 2 and Epic finds nothing.
    auto* rare = library.GetItemByType(EModifierRarityType::Rare);
    ASSERT_NE(rare, nullptr);
    // The accessor returns a reference to the record's own list, not a copy, so the result must
    // not outlive the record.
    EXPECT_EQ(&rare->GetDropsData(), &rare->drop);
    EXPECT_EQ(rare->GetDropsData()[0].GetCurrency1Count(), 3);
    EXPECT_EQ(library.GetItemByType(EModifierRarityType::Epic), nullptr);
}

TEST(BankLibItem, OrdersBySequenceAndByBundleId) {
    BankLibItem low;
    BankLibItem high;
    // These extremes rule out comparing by a plain 32-bit subtraction. The difference low - high
    // is -4294967294, which does not fit and could wrap to 2, turning "less" into "greater".
    low.sequence = -2147483647;
    high.sequence = 2147483647;
    low.bundle = 3;
    high.bundle = 9;
    EXPECT_LT(BankLibItem::CompareBySequence(low, high), 0);
    EXPECT_GT(BankLibItem::CompareBySequence(high, low), 0);
    EXPECT_EQ(BankLibItem::CompareBySequence(low, low), 0);
    EXPECT_LT(BankLibItem::CompareByBundleId(low, high), 0);
    EXPECT_EQ(high.StoreIdentifier(), high.identificator);
}

TEST(Needs, AreAlwaysEmpty) {
    // The need carries an id and data, and a Needs built from it still reports itself as empty.
    const auto need = json::FromJson<NeedData>(R"({"id":4,"data":{"x":1}})");
    EXPECT_EQ(need.id, 4);
    EXPECT_TRUE(Needs({need}).IsEmptyNeeds());
}

}  // namespace
}  // namespace kestrune::testing
