/*
 * Checks the amount texts a chest preview shows for guaranteed drops, for a set of random
 * alternatives, and for both together. Test data travels as JSON through Set into Drops,
 * alternatives also pass through PreparedDrops, and the resulting entries are reduced to their
 * texts and compared in order. For alternatives the lower bound is the least one of them gives, 0
 * if it can be missing, and the upper bound is the most. Guaranteed amounts are added to both
 * bounds.
 */
#include "ui/rewards/ChestContentsPreview.h"

#include "content/drops/DropData.h"
#include "content/drops/Drops.h"
#include "content/library/CharTierLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "platform/json/FieldSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::Drops;
using kestrune::ui::BubbleEntry;
using kestrune::ui::ChestContentsPreview;

// Modifier tiers 1 and 2 are epic, 3 common; character tiers 1 and 2 are rare, 3 epic.
constexpr const char* kLibrary = R"({
    "modifier": [{"id": 7, "rarity": 3}, {"id": 8, "rarity": 3}, {"id": 9, "rarity": 1}],
    "modifierTier": [{"id": 1, "modifiers": [{"modifier": 7}]},
                     {"id": 2, "modifiers": [{"modifier": 8}]},
                     {"id": 3, "modifiers": [{"modifier": 9}]}],
    "charTier": [{"id": 1, "rarity": 2}, {"id": 2, "rarity": 2}, {"id": 3, "rarity": 3}],
    "char": [{"id": 2, "rarity": 2}, {"id": 4, "rarity": 4}]})";

// Wraps the bare data object in a full drop record. The record id is 1 whatever the data holds, so
// the cases rely on the data fields and not on the id.
Drops Set(const std::string& data) {
    Drops drops;
    drops.AddToDrops(json::FromJson<kestrune::DropData>(R"({"id": 1, "data": )" + data + "}"));
    return drops;
}

// Each alternative is prepared separately, before the preview compares them. This is the step that
// lets a plain currency amount and a currency range meet in one range. Guaranteed drops are passed
// on without it.
std::vector<Drops> Alternatives(const std::vector<std::string>& data) {
    std::vector<Drops> prepared;
    for (const std::string& d : data)
        prepared.push_back(ChestContentsPreview::PreparedDrops(Set(d)));
    return prepared;
}

// Keeps the order of the entries, so the comparisons below check the sequence as well as the
// amounts. The kind of an entry is not compared: two entries with the same text could swap places
// unnoticed.
std::vector<std::string> Texts(const std::vector<BubbleEntry>& entries) {
    std::vector<std::string> texts;
    for (const BubbleEntry& e : entries) texts.push_back(e.text);
    return texts;
}

class ChestContentsPreviewTest : public ::testing::Test {
protected:
    // The drop records in the cases name tiers, modifiers and cards by id, and the rarities they
    // are grouped by stand in this document alone. All four libraries are loaded from it before
    // each test.
    void SetUp() override {
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        modifiers.Load(document);
        modifierTiers.Load(document);
        charTiers.Load(document);
        characters.Load(document);
    }

    kestrune::ModifierLibrary modifiers;
    kestrune::ModifierTierLibrary modifierTiers;
    kestrune::CharTierLibrary charTiers;
    kestrune::CharacterLibrary characters;
};

// For the first case, 100 counts as 100-100 and is joined with 50-80: the lower bound is min(100,
// 50) = 50 and the upper max(100, 80) = 100. Within one alternative amounts add up instead, so 20
// and 10-30 give 30-50. Energy 5 in one of two alternatives starts at 0, while 5 and 8 in both
// give 5-8. An empty alternative pulls the lower bound down to 0 as well.
TEST_F(ChestContentsPreviewTest, RandomOnlyShowsTheRangeOverTheAlternatives) {
    struct Case {
        const char* name;
        std::vector<std::string> alternatives;
        std::vector<std::string> texts;
    };
    // In the modifier tier case the first alternative has two epic tiers, 1-2 and 1-1, which add
    // up to 2-3. The second gives 4-4, so epic spans 2-4. The common tier is missing from the
    // second alternative and becomes 0-5. In the character tier case two different rare tiers make
    // 2 in the first alternative against 1 in the second, hence 1-2.
    const std::vector<Case> cases = {
        {"a plain amount and a range both become ranges",
         {R"({"currency1": 100})", R"({"currency": [{"id": 1, "min": 50, "max": 80}]})"},
         {"50-100"}},
        {"a plain amount adds to the range of its currency",
         {R"({"currency1": 20, "currency": [{"id": 1, "min": 10, "max": 30}]})"},
         {"30-50"}},
        {"in one of two alternatives", {R"({"energy": 5})", R"({"currency2": 3})"}, {"0-3", "0-5"}},
        {"in both", {R"({"energy": 5})", R"({"energy": 8})"}, {"5-8"}},
        {"an alternative that gives nothing",
         {R"({"energy": 5})", R"({"energy": 8})", "{}"},
         {"0-8"}},
        {"modifiers grouped by id",
         {R"({"modifiers": [{"id": 7, "count": 2}, {"id": 9, "count": 1}]})",
          R"({"modifiers": [{"id": 7, "count": 4}]})"},
         {"2-4", "0-1"}},
        {"a card group counts every copy",
         {R"({"cards": [{"id": 2}, {"id": 2}]})", R"({"energy": 1})"},
         {"0-1", "1"}},
        {"modifier tiers by rarity, a second tier of a rarity adds its bounds",
         {R"({"modifierTiers": [{"id": 1, "min": 1, "max": 2}, {"id": 2, "min": 1, "max": 1},
                                {"id": 3, "min": 5, "max": 5}]})",
          R"({"modifierTiers": [{"id": 1, "min": 4, "max": 4}]})"},
         {"0-5", "2-4"}},
        {"character tiers count the other tiers of a rarity",
         {R"({"charTiers": [{"id": 1, "min": 1, "max": 1}, {"id": 2, "min": 1, "max": 1}]})",
          R"({"charTiers": [{"id": 1, "min": 1, "max": 1}]})"},
         {"1-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Drops> alternatives = Alternatives(c.alternatives);
        EXPECT_EQ(Texts(ChestContentsPreview::CreateItemsRandom(alternatives)), c.texts);
    }
}

// One alternative comes on top of the guaranteed drops. Energy 10 with alternatives of 5 and 8
// gives 10 + 5 = 15 to 10 + 8 = 18. If a third alternative has no energy, the least is the
// guaranteed 10 alone, so the range becomes 10-18.
TEST_F(ChestContentsPreviewTest, CombinedAddsOneAlternativeToTheGuaranteedDrops) {
    struct Case {
        const char* name;
        std::string guaranteed;
        std::vector<std::string> alternatives;
        std::vector<std::string> texts;
    };
    // For the currency range the alternatives give 5-5 and 1-3, together 1-5, and the guaranteed
    // 10-20 turns that into 11-25. For the modifier tiers the guaranteed epic range is 1-2 and the
    // alternatives add 1 or 3 epic, so 1 + 1 = 2 to 2 + 3 = 5. The common tier comes from one
    // alternative only and shows 0-2.
    const std::vector<Case> cases = {
        {"energy in every alternative",
         R"({"energy": 10})",
         {R"({"energy": 5})", R"({"energy": 8})"},
         {"15-18"}},
        {"energy in some",
         R"({"energy": 10})",
         {R"({"energy": 5})", R"({"energy": 8})", R"({"currency2": 1})"},
         {"0-1", "10-18"}},
        {"a guaranteed modifier in every alternative",
         R"({"modifiers": [{"id": 7, "count": 3}]})",
         {R"({"modifiers": [{"id": 7, "count": 2}]})", R"({"modifiers": [{"id": 7, "count": 2}]})"},
         {"5"}},
        {"a guaranteed modifier in some",
         R"({"modifiers": [{"id": 7, "count": 3}]})",
         {R"({"modifiers": [{"id": 7, "count": 2}]})", R"({"energy": 1})"},
         {"0-1", "3-5"}},
        {"a modifier only in the alternatives, in all",
         R"({"modifiers": [{"id": 9, "count": 1}]})",
         {R"({"modifiers": [{"id": 7, "count": 2}]})", R"({"modifiers": [{"id": 7, "count": 2}]})"},
         {"1", "2"}},
        {"a modifier only in the alternatives, in some",
         R"({"modifiers": [{"id": 9, "count": 1}]})",
         {R"({"modifiers": [{"id": 7, "count": 2}]})", "{}"},
         {"1", "0-2"}},
        {"a guaranteed currency range",
         R"({"currency": [{"id": 2, "min": 10, "max": 20}]})",
         {R"({"currency2": 5})", R"({"currency": [{"id": 2, "min": 1, "max": 3}]})"},
         {"11-25"}},
        {"guaranteed modifier tiers and what the alternatives add",
         R"({"modifierTiers": [{"id": 1, "min": 1, "max": 2}]})",
         {R"({"modifierTiers": [{"id": 2, "min": 1, "max": 1}, {"id": 3, "min": 2, "max": 2}]})",
          R"({"modifierTiers": [{"id": 1, "min": 3, "max": 3}]})"},
         {"2-5", "0-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drops guaranteed = Set(c.guaranteed);
        std::vector<Drops> alternatives = Alternatives(c.alternatives);
        EXPECT_EQ(
            Texts(ChestContentsPreview::CreateItemsGuaranteedAndRandom(guaranteed, alternatives)),
            c.texts);
    }
}

// Without alternatives a range can come only from the drops themselves, and a fixed amount shows
// as one number.
TEST_F(ChestContentsPreviewTest, GuaranteedOnlyShowsEachKindOnce) {
    struct Case {
        const char* name;
        std::string guaranteed;
        std::vector<std::string> texts;
    };
    // The first case lists its fields in mixed order to show that the output does not follow the
    // input: energy 3, userXp 9, parts 6 and slot 1 come before the currencies. Currency 2 adds
    // its plain 40 to 10-20 and gives 50-60. In the character tier cases an entry that repeats the
    // first tier adds nothing, so A, A stays at 1, while both B entries count after A and make 3.
    // Cards group by rarity: two of rarity 4 come first, then one of rarity 2.
    const std::vector<Case> cases = {
        {"plain kinds in their order, then currencies",
         R"({"currency2": 40, "slot": 1, "energy": 3, "userXp": 9, "currency1": 5,
             "currency": [{"id": 2, "min": 10, "max": 20}], "parts": [{"id": 8, "count": 6}]})",
         {"3", "9", "6", "1", "5", "50-60"}},
        {"two tiers of one rarity add their ranges",
         R"({"modifierTiers": [{"id": 1, "min": 1, "max": 2}, {"id": 2, "min": 3, "max": 4}]})",
         {"4-6"}},
        {"a tier range of nothing shows nothing",
         R"({"modifierTiers": [{"id": 3, "min": 0, "max": 0}]})",
         {}},
        {"character tiers A, B, B of one rarity count 3",
         R"({"charTiers": [{"id": 1, "min": 1, "max": 1}, {"id": 2, "min": 1, "max": 1},
                           {"id": 2, "min": 1, "max": 1}]})",
         {"3"}},
        {"character tiers A, A count 1",
         R"({"charTiers": [{"id": 1, "min": 1, "max": 1}, {"id": 1, "min": 1, "max": 1}]})",
         {"1"}},
        {"cards by rarity in order of first appearance",
         R"({"cards": [{"id": 4}, {"id": 2}, {"id": 4}]})",
         {"2", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drops guaranteed = Set(c.guaranteed);
        EXPECT_EQ(Texts(ChestContentsPreview::CreateItems(guaranteed)), c.texts);
    }
}

// Equal bounds collapse into one number. A lower bound of 0 is still written out, which is how the
// player sees that a reward may be missing.
TEST_F(ChestContentsPreviewTest, AmountTexts) {
    EXPECT_EQ(ChestContentsPreview::Text(5, 5), "5");
    EXPECT_EQ(ChestContentsPreview::Text(0, 5), "0-5");
}

}  // namespace
}  // namespace uitest
