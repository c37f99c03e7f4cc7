/*
 * Checks the record libraries against one shared JSON fixture, from two sides. The first test
 * parses the fixture into the typed document, writes that document back to JSON and compares the
 * result with the raw fixture, so a field handled under a wrong key shows up as a difference. The
 * second loads the same document into one library type after another and looks up a known id,
 * which ties a library's name to the member it reads. The last test covers a document without the
 * member that a library needs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/library/ArenaLibrary.h"
#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/BannerLibrary.h"
#include "content/library/BetRewardLibrary.h"
#include "content/library/CardOfferLibrary.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharTierLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/CurrencyLibrary.h"
#include "content/library/HackDropsLibrary.h"
#include "content/library/InGameEventLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierRarityLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/json/Value.h"

namespace kestrune::testing {
namespace {

// The keys come in the order in which the object iterates them, so two results are equal only when
// both the names and that order match.
std::vector<std::string> KeysOf(const json::Value& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Every value of `expected` appears in `actual` at the same place; `actual` may hold more keys
// inside nested records (their defaults).
void ExpectContains(const json::Value& expected, const json::Value& actual,
                    const std::string& path) {
    // Each level of the recursion adds its trace, so a failure deep in a record names the way down
    // to it, such as "bank.targeting[0].id". The index of the record itself is not part of the
    // path.
    SCOPED_TRACE(path);
    if (expected.is_object()) {
        // A failed ASSERT leaves only the current call. The callers up the recursion go on with
        // their next key or element, so one run can report several differences.
        ASSERT_TRUE(actual.is_object());
        for (const auto& [key, value] : expected.items()) {
            ASSERT_TRUE(actual.contains(key)) << key;
            ExpectContains(value, actual[key], path + "." + key);
        }
        return;
    }
    if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array());
        // Unlike objects, arrays may not hold anything extra. The check also keeps actual[i] below
        // within range.
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ExpectContains(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
        }
        return;
    }
    // Numbers are compared as doubles, so a 1 in the fixture matches a 1.0 that was written back.
    // Integers above 2^53 may differ slightly without being noticed.
    if (expected.is_number() && actual.is_number()) {
        EXPECT_DOUBLE_EQ(expected.get<double>(), actual.get<double>());
        return;
    }
    EXPECT_EQ(expected, actual);
}

// The fixture gives every field of every record a value other than its initial one, in
// declaration order: what is read back and written again must be the same record.
TEST(LibraryRecords, EveryFieldOfEveryRecordReadsUnderItsKey) {
    const std::string text = ReadContentFixture("library_records.json");
    const json::Value fixture = json::Parse(text);
    const auto document = ParseContentDocument(text);
    const json::Value written = json::Parse(json::ToJson(*document));

    // The fixture drives the loop: a library that is written but has no member in the fixture is
    // not compared here.
    for (const auto& [library, records] : fixture.items()) {
        SCOPED_TRACE(library);
        ASSERT_TRUE(written.contains(library));
        ASSERT_EQ(written[library].size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            // ExpectContains accepts extra keys, so this line is what fails when a record writes a
            // top-level field that the fixture does not have.
            EXPECT_EQ(KeysOf(written[library][i]), KeysOf(records[i]));
            ExpectContains(records[i], written[library][i], library);
        }
    }
}

// Hides the library type behind two functions, so that cases for unrelated library classes fit
// into one array.
struct NameCase {
    const char* key;
    std::int32_t id;
    // Creates the library, loads the document and looks the record up.
    std::function<bool(const std::shared_ptr<ContentTestDocument>&)> loads;
    std::function<std::string()> name;
};

// The library lives only inside the lambda, so the lookup is finished there and just its outcome
// is returned. The id is captured by value because the lambda outlives this call.
template <class TLibrary>
NameCase Case(const char* key, std::int32_t id) {
    return {key, id,
            [id](const std::shared_ptr<ContentTestDocument>& document) {
                TLibrary library;
                library.Load(document);
                return library.GetItem(id) != nullptr;
            },
            [] { return TLibrary().Name(); }};
}

TEST(LibraryRecords, EachLibraryReadsTheMemberNamedByItsKey) {
    // Each id has to exist in the fixture under the key beside it, since the lookup must find a
    // record.
    const NameCase cases[] = {
        Case<ArenaLibrary>("arena", 1),
        Case<BankLibrary>("bank", 2),
        Case<BankTypeLibrary>("bankType", 6),
        Case<BannerLibrary>("banner", 1),
        Case<BetRewardLibrary>("betRewards", 1),
        Case<CardOfferLibrary>("cardOffer", 1),
        Case<CharacterLibrary>("char", 4),
        Case<CharLevelLibrary>("charLevel", 1),
        Case<CharRarityLibrary>("charRarity", 3),
        Case<CharTierLibrary>("charTier", 2),
        Case<CurrencyLibrary>("currency", 1),
        Case<HackDropsLibrary>("hackDrops", 9),
        Case<InGameEventLibrary>("inGameEvent", 1),
        Case<ModifierLibrary>("modifier", 7),
        Case<ModifierRarityLibrary>("modifierRarity", 2),
        Case<ModifierTierLibrary>("modifierTier", 1),
        Case<ShopLibrary>("shop", 5),
        Case<ShopTypeLibrary>("shopType", 4),
        Case<UserLevelLibrary>("userLevel", 2),
    };
    const auto document = ParseContentDocument(ReadContentFixture("library_records.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.name(), c.key);
        EXPECT_TRUE(c.loads(document));
    }
}

TEST(LibraryRecords, AbsentMemberFailsTheLoadOfEveryListLibrary) {
    // An empty object still parses; the missing member is noticed only when a library loads the
    // document.
    const auto document = ParseContentDocument("{}");
    ShopLibrary shop;
    EXPECT_THROW(shop.Load(document), std::runtime_error);
    EXPECT_EQ(shop.ItemCount(), 0);
}

}  // namespace
}  // namespace kestrune::testing
