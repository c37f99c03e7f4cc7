/*
 * Checks the full library document: the errors its parser reports, how omitted and null members
 * read, and which member each library key leads to. A second group covers marking bundles for
 * embedding, where the marks are stored in the bundle records and so outlast a single call.
 * ErrorOf lets the error tests compare the message of an exception of one given type.
 */
#include "content/library/LibrariesData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/library/LibrariesDataUtil.h"
#include "platform/json/FieldSerializer.h"

namespace kestrune::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Catches just TError; an exception of another type escapes and fails the test. ADD_FAILURE
// records that nothing was thrown but does not stop, so an empty message is returned and the
// caller's checks go on.
template <class TError>
std::string ErrorOf(std::string_view text) {
    try {
        LibrariesData::Parse(text);
    } catch (const TError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error for " << text;
    return {};
}

TEST(LibrariesData, TextThatIsNotJsonFailsAsTheLibraryDocument) {
    for (const auto* text : {"", "{", "{\"arena\":[}", "not json"}) {
        EXPECT_THAT(ErrorOf<json::ParseError>(text), StartsWith("game library document: ")) << text;
    }
}

TEST(LibrariesData, AMemberOfTheWrongShapeFailsNamingItsLibrary) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* path;
    };
    // The prefix names the library whose member failed, and the path leads to the exact value,
    // with list indexes, as in char[0].id. A fault in abId, or a root that is not an object,
    // belongs to no library and gets the general document prefix.
    const Case cases[] = {
        {R"({"arena":{}})", "library 'arena': ", "LibrariesData.arena"},
        {R"({"char":[{"id":"7"}]})", "library 'char': ", "LibrariesData.char[0].id"},
        {R"({"dungeon":[{"id":1,"bosses":[{"boss":1.5}]}]})",
         "library 'dungeon': ", "LibrariesData.dungeon[0].bosses[0].boss"},
        {R"({"locale":{"windows":{"tapText":3}}})", "library 'locale': ", "windows.tapText"},
        {R"({"control":[]})", "library 'control': ", "LibrariesData.control"},
        {R"({"abId":"x"})", "game library document: ", "LibrariesData.abId"},
        {R"([])", "game library document: ", "LibrariesData"},
    };
    for (const auto& c : cases) {
        const std::string message = ErrorOf<json::TypeError>(c.text);
        EXPECT_THAT(message, StartsWith(c.prefix)) << c.text;
        EXPECT_THAT(message, HasSubstr(c.path)) << c.text;
    }
}

TEST(LibrariesData, AnOmittedMemberStaysAbsentAndNullReadsAsAbsent) {
    // An empty list counts as present, while null reads the same as an omitted key.
    const auto data = LibrariesData::Parse(R"({"version":"7","arena":[],"bank":null})");
    EXPECT_EQ(data->version, "7");
    EXPECT_TRUE(data->arena.has_value());
    EXPECT_FALSE(data->bank.has_value());
    EXPECT_FALSE(data->locale.has_value());
    EXPECT_FALSE(data->control.has_value());
}

// Every library finds its own member under its key, typed as the library reads it; the
// members are all of different types, so the type tells which member was found.
TEST(LibrariesData, OffersEachMemberUnderItsLibraryKey) {
    LibrariesData data;
    using vornhald::library::LibraryMember;
    struct Case {
        const char* key;
        std::function<bool(const LibraryMember&)> typed;
    };
    // The field is passed for its type alone and its value is not read. The returned check
    // captures nothing and asks the member for exactly that type; a null answer means that the key
    // led to a field of another type.
    auto typed = [](auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        return [](const LibraryMember& member) { return member.Get<Field>() != nullptr; };
    };
    const Case cases[] = {
        {"arena", typed(data.arena)},
        {"banner", typed(data.banner)},
        {"bank", typed(data.bank)},
        {"bankType", typed(data.bankType)},
        {"betRewards", typed(data.betRewards)},
        {"boss", typed(data.boss)},
        {"bossType", typed(data.bossType)},
        {"bundle", typed(data.bundle)},
        {"char", typed(data.char_)},
        {"cardOffer", typed(data.cardOffer)},
        {"charTier", typed(data.charTier)},
        {"charLevel", typed(data.charLevel)},
        {"charRarity", typed(data.charRarity)},
        {"control", typed(data.control)},
        {"currency", typed(data.currency)},
        {"dungeon", typed(data.dungeon)},
        {"dungeonElement", typed(data.dungeonElement)},
        {"fixedQuest", typed(data.fixedQuest)},
        {"hackDrops", typed(data.hackDrops)},
        {"inGameEvent", typed(data.inGameEvent)},
        {"locale", typed(data.locale)},
        {"modifier", typed(data.modifier)},
        {"modifierRarity", typed(data.modifierRarity)},
        {"modifierTier", typed(data.modifierTier)},
        {"news", typed(data.news)},
        {"notificationMobile", typed(data.notificationMobile)},
        {"quest", typed(data.quest)},
        {"questWeek", typed(data.questWeek)},
        {"rateWindow", typed(data.rateWindow)},
        {"shop", typed(data.shop)},
        {"tutorialStep", typed(data.tutorialStep)},
        {"userLevel", typed(data.userLevel)},
        {"shopType", typed(data.shopType)},
    };
    for (const auto& c : cases) {
        const auto member = data.FindLibraryMember(c.key);
        // The document is empty, so this also shows that a member is offered under its key even
        // when it holds no data. ASSERT stops here because the next line dereferences the result.
        ASSERT_TRUE(member) << c.key;
        EXPECT_TRUE(c.typed(*member)) << c.key;
    }
    // version and abId are fields of the document but not libraries. "Arena" differs in case, and
    // "char_" is the C++ field name and not the key.
    for (const auto* name : {"version", "abId", "Arena", "char_", ""}) {
        EXPECT_FALSE(data.FindLibraryMember(name)) << name;
    }
}

class BundleEmbeddingTest : public ::testing::Test {
protected:
    std::vector<std::int32_t> Ids(const std::vector<vornhald::library::BundleLibItem*>& list) {
        std::vector<std::int32_t> ids;
        for (const auto* bundle : list) ids.push_back(bundle->id);
        return ids;
    }

    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& bundle : *data_->bundle) marks.push_back(bundle.isMarked);
        return marks;
    }

    // Parsed anew for each test, so marks set in one do not reach another. Bundle 1 sits between
    // the two that are in the build, which makes both the filtering and the order visible.
    std::shared_ptr<LibrariesData> data_ = LibrariesData::Parse(R"({"bundle":[
        {"id":3,"inBuild":true},{"id":1},{"id":2,"inBuild":true}
    ]})");
};

TEST_F(BundleEmbeddingTest, ReturnsTheBundlesInTheBuildInDocumentOrder) {
    (*data_->bundle)[1].isMarked = true;  // a mark left over from an earlier run
    EXPECT_EQ(Ids(LibrariesDataUtil::GetBundlesForEmbedding(*data_)),
              (std::vector<std::int32_t>{3, 2}));
    // The leftover mark on bundle 1 is gone, so the call clears old marks before it sets its own.
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
}

TEST_F(BundleEmbeddingTest, MarkingKeepsMarksAndClearingDropsThemAll) {
    (*data_->bundle)[1].isMarked = true;
    // Marking by itself clears nothing: bundles 3 and 2 gain marks and bundle 1 keeps the one set
    // by hand.
    LibrariesDataUtil::MarkBundles(*data_, 1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true}));
    LibrariesDataUtil::ClearBundleMarks(*data_);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
}

TEST(BundleEmbedding, NothingIsMarkedWithoutBundlesInTheBuild) {
    auto data = LibrariesData::Parse(R"({"bundle":[{"id":1},{"id":2}]})");
    EXPECT_TRUE(LibrariesDataUtil::GetBundlesForEmbedding(*data).empty());
    for (const auto& bundle : *data->bundle) EXPECT_FALSE(bundle.isMarked);
    // A document whose bundle member is absent gives an empty result, just like one with no bundle
    // in the build.
    LibrariesData empty;
    EXPECT_TRUE(LibrariesDataUtil::GetBundlesForEmbedding(empty).empty());
}

}  // namespace
}  // namespace kestrune::testing
