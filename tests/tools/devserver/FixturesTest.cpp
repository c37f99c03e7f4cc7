/*
 * Checks the fixture data the server loads against the game library it serves, so that no id in
 * the fixtures points at nothing. Both tests load the fixtures from the source data directory,
 * collect the ids of a library list into a set and look up each reference there. The first also
 * covers how a library is found by version and by address.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrune::devserver::testing {
namespace {

// Collects the ids of one library list. A missing list or id throws, which gtest reports as a
// failure, so a renamed list can't pass as an empty one.
std::set<std::int64_t> IdsOf(const json::Value& library, const char* name) {
    std::set<std::int64_t> ids;
    for (const auto& item : library.at(name)) ids.insert(item.at("id").get<std::int64_t>());
    return ids;
}

// What a new player starts with names only what the shipped game library holds.
TEST(FixturesTest, AgreeWithTheSampleLibrary) {
    const Fixtures fixtures = Fixtures::Load(KESTRUNE_SOURCE_DATA_DIR);
    ASSERT_FALSE(fixtures.libraries.empty());
    const json::Value library = json::Parse(fixtures.libraries.front().document);
    // The version inside the document must match the one it is listed under.
    EXPECT_EQ(library.at("version"), fixtures.libraries.front().version);

    const auto chars = IdsOf(library, "char");
    for (const auto& card : fixtures.newPlayer.at("cards"))
        EXPECT_TRUE(chars.contains(card.at("libId").get<std::int64_t>())) << card;
    const auto modifiers = IdsOf(library, "modifier");
    for (const auto& modifier : fixtures.newPlayer.at("modifiers"))
        EXPECT_TRUE(modifiers.contains(modifier.at("id").get<std::int64_t>())) << modifier;
    const auto levels = IdsOf(library, "userLevel");
    EXPECT_TRUE(levels.contains(fixtures.newPlayer.at("level").get<std::int64_t>()));
    const auto currencies = IdsOf(library, "currency");
    for (const auto& reward : fixtures.rewards) {
        for (const auto& drop : reward.at("drop")) {
            for (const auto& [key, value] : drop.at("data").items()) {
                // The currency id is the rest of the key after the 8 letters of "currency":
                // "currency2" gives 2, which must be in the library.
                if (key.starts_with("currency")) {
                    EXPECT_TRUE(currencies.contains(std::stoll(key.substr(8)))) << key;
                }
            }
        }
    }
    for (const auto& served : fixtures.libraries) {
        // Comparing addresses demands the very same entry, so two libraries sharing a version or a
        // url would fail here.
        EXPECT_EQ(&fixtures.LibraryFor(served.version), &served);
        EXPECT_EQ(fixtures.LibraryAt(served.url), &served);
    }
    // A version that is not known falls back to the first library.
    EXPECT_EQ(&fixtures.LibraryFor("unknown"), &fixtures.libraries.front());
}

// The server's own cheat drops name what the library holds and never hide one of its drops.
TEST(FixturesTest, TheServersCheatDropsAgreeWithTheSampleLibrary) {
    const Fixtures fixtures = Fixtures::Load(KESTRUNE_SOURCE_DATA_DIR);
    const json::Value& library = fixtures.mainLibrary;
    const auto libraryDrops = IdsOf(library, "hackDrops");
    const auto charTiers = IdsOf(library, "charTier");
    const auto modifiers = IdsOf(library, "modifier");
    ASSERT_TRUE(fixtures.game.contains("hackDrops"));
    for (const auto& hack : fixtures.game.at("hackDrops")) {
        // Ids must stay apart from the library's own: a drop with the same id would take its
        // place.
        EXPECT_FALSE(libraryDrops.contains(hack.at("id").get<std::int64_t>())) << hack;
        for (const auto& drop : hack.at("drop")) {
            const json::Value& data = drop.at("data");
            // A drop may leave out any of these lists; the empty default then skips the loop.
            for (const auto& tier : data.value("charTiers", json::Value::array()))
                EXPECT_TRUE(charTiers.contains(tier.at("id").get<std::int64_t>())) << hack;
            // The choices of charSelect are tiers as well, so they are looked up in charTier and
            // not among the characters.
            for (const auto& choice : data.value("charSelect", json::Value::array()))
                EXPECT_TRUE(charTiers.contains(choice.at("id").get<std::int64_t>())) << hack;
            for (const auto& modifier : data.value("modifiers", json::Value::array()))
                EXPECT_TRUE(modifiers.contains(modifier.at("id").get<std::int64_t>())) << hack;
        }
    }
}

}  // namespace
}  // namespace kestrune::devserver::testing
