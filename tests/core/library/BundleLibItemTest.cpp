/*
 * Checks which file a bundle record stands for, its main file or the variant whose type equals the
 * process-wide preference, and the crc, dependencies and file name taken from it. The choice is
 * made on demand and then kept in the record. The preference and any edits to the record's files
 * therefore have to be in place before the first call that needs the chosen file.
 */
#include "core/library/BundleLibItem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/FieldSerializer.h"

namespace vornhald::library {
namespace {

// The preferred variant is process-wide; every test starts and ends without one.
class BundleLibItemTest : public ::testing::Test {
protected:
    void SetUp() override { BundleLibItem::PREFERRED_ASSET_VARIANT.clear(); }
    void TearDown() override { BundleLibItem::PREFERRED_ASSET_VARIANT.clear(); }
};

// Two variants have the type "astc", so the order of the array decides between them. The variants
// list no dependencies, and the record's own crc of 77 differs from the main file's "a1", which is
// 161.
constexpr const char* kBundle = R"({
    "id": 4, "title": "GameUi", "crc": 77,
    "file": {"crc": "a1", "binary": "bundles/game_ui.v2.bundle", "type": "default",
             "dependencies": ["fonts", "atlas_main", "atlas_icons"]},
    "variant": [{"crc": "b2", "binary": "bundles/game_ui_etc.bundle", "type": "etc"},
                {"crc": "c3", "binary": "bundles/game_ui_astc.bundle", "type": "astc"},
                {"crc": "d4", "binary": "bundles/second_astc.bundle", "type": "astc"}]
})";

TEST_F(BundleLibItemTest, ChoosesTheFileOfThePreferredVariant) {
    struct Case {
        const char* preferred;
        const char* variants;  // replaces the record's variant array when set
        std::string expectedBinary;
    };
    // Without a preference the main file is used. "astc" takes the first of its two matches, and
    // "ASTC" finds none because letter case counts. An unmatched preference gives an empty file
    // and not the main one, unless the record has no variants at all.
    const Case cases[] = {
        {"", nullptr, "bundles/game_ui.v2.bundle"},
        {"astc", nullptr, "bundles/game_ui_astc.bundle"},
        {"ASTC", nullptr, ""},
        {"pvrtc", nullptr, ""},
        {"astc", "[]", "bundles/game_ui.v2.bundle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        BundleLibItem::PREFERRED_ASSET_VARIANT = c.preferred;
        auto item = json::FromJson<BundleLibItem>(kBundle);
        // Any non-null text empties the array; the string itself is not parsed.
        if (c.variants != nullptr) item.variant.clear();
        EXPECT_EQ(item.bundleFile().binary, c.expectedBinary);
    }
}

TEST_F(BundleLibItemTest, NoMatchingVariantIsSearchedAgainUntilOneMatches) {
    BundleLibItem::PREFERRED_ASSET_VARIANT = "pvrtc";
    auto item = json::FromJson<BundleLibItem>(kBundle);
    EXPECT_TRUE(item.bundleFile().IsEmpty());

    // The empty result above was not kept, so giving a variant the wanted type is enough for the
    // next call to find it.
    item.variant[0].type = "pvrtc";
    EXPECT_EQ(item.bundleFile().binary, "bundles/game_ui_etc.bundle");

    // Once chosen, the file stays.
    BundleLibItem::PREFERRED_ASSET_VARIANT = "astc";
    EXPECT_EQ(item.bundleFile().binary, "bundles/game_ui_etc.bundle");
}

TEST_F(BundleLibItemTest, PostLoadTakesTheCrcOfTheChosenFile) {
    struct Case {
        const char* fileCrc;
        std::uint32_t expected;
    };
    // The text is read as hexadecimal in either letter case, with outer spaces ignored: "00000010"
    // gives 16, and " 1a " gives 26. An empty text and "undefined" count as no crc and leave the
    // record's 77.
    const Case cases[] = {
        {"FF", 255},  {"ff", 255}, {"FFFFFFFF", 0xFFFFFFFFu}, {"00000010", 16},
        {" 1a ", 26}, {"", 77},    {"undefined", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileCrc);
        auto item = json::FromJson<BundleLibItem>(kBundle);
        // Parsing alone does not run PostLoad, otherwise "a1" would already have replaced 77. The
        // edit therefore still takes effect.
        item.file.crc = c.fileCrc;
        item.PostLoad();
        EXPECT_EQ(item.crc, c.expected);
    }
}

TEST_F(BundleLibItemTest, PostLoadFailsForACrcThatIsNoHexadecimal32BitNumber) {
    // The first text needs 33 bits. The others fail for a prefix, a sign, a letter beyond f and a
    // space between digits.
    for (const char* text : {"1FFFFFFFF", "0x1F", "-1", "g1", "1 2"}) {
        SCOPED_TRACE(text);
        auto item = json::FromJson<BundleLibItem>(kBundle);
        item.file.crc = text;
        EXPECT_THROW(item.PostLoad(), std::runtime_error);
    }
}

TEST_F(BundleLibItemTest, PostLoadWithoutAMatchingVariantKeepsTheDocumentsCrc) {
    BundleLibItem::PREFERRED_ASSET_VARIANT = "pvrtc";
    auto item = json::FromJson<BundleLibItem>(kBundle);
    item.PostLoad();
    // With no file chosen, the main file's "a1" is not used as a fallback, so the result is 77 and
    // not 161.
    EXPECT_EQ(item.crc, 77u);
}

TEST_F(BundleLibItemTest, DependenciesComeFromTheChosenFile) {
    auto item = json::FromJson<BundleLibItem>(kBundle);
    EXPECT_EQ(item.GetDependencies(),
              (std::vector<std::string>{"fonts", "atlas_main", "atlas_icons"}));
    // The argument narrows the list and keeps its order; as "Atlas" shows below, letter case
    // matters.
    EXPECT_EQ(item.GetDependencies("atlas_"),
              (std::vector<std::string>{"atlas_main", "atlas_icons"}));
    EXPECT_TRUE(item.GetDependencies("Atlas").empty());

    BundleLibItem::PREFERRED_ASSET_VARIANT = "astc";
    auto variant = json::FromJson<BundleLibItem>(kBundle);
    // The chosen variant has no dependencies of its own, and those of the main file are not
    // inherited.
    EXPECT_TRUE(variant.GetDependencies().empty());
}

TEST_F(BundleLibItemTest, FileNameIsTheLastPathSegmentWithoutItsExtension) {
    struct Case {
        const char* binary;
        const char* expected;
    };
    // Only the part after the last dot is cut, so "game_ui.v2" keeps its inner dot. A name without
    // slash or dot comes back whole.
    const Case cases[] = {
        {"bundles/game_ui.v2.bundle", "game_ui.v2"},
        {"game_ui", "game_ui"},
        {"a/b/c.bundle", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binary);
        auto item = json::FromJson<BundleLibItem>(kBundle);
        item.file.binary = c.binary;
        EXPECT_EQ(item.GetFileNameFromUrl(), c.expected);
    }
}

TEST_F(BundleLibItemTest, WorkMarkAndCachesAreNotPartOfTheDocument) {
    // The mark is ignored when read and, although set to true below, does not appear in the
    // written text either.
    auto item = json::FromJson<BundleLibItem>(R"({"id":1,"isMarked":true,"_file":{"crc":"1"}})");
    EXPECT_FALSE(item.isMarked);
    item.isMarked = true;
    const std::string text = json::ToJson(item);
    EXPECT_EQ(text.find("isMarked"), std::string::npos);
    EXPECT_EQ(text.find("_file"), std::string::npos);
}

}  // namespace
}  // namespace vornhald::library
