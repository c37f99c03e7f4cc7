// The game UI bundle as the build ships it, its sprites drawn by tools/art: no sprite is a
// size-only placeholder or a picture of one colour, and every sprite name the game composes
// from its library (currencies, drops, rarities, quests, arenas, leagues) finds a picture.

#include "content/drops/DropPreviews.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/json/Value.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace uitest {
namespace {

namespace fs = std::filesystem;

// The library comes from the source data while the fixture's bundle comes from the staged data, so
// a library entry whose picture never reached the built bundle shows up as a missing name.
json::Value ShippedLibrary() {
    std::ifstream in(fs::path(KESTRUNE_SOURCE_DATA_DIR) / "StreamingAssets" / "Library_en.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return json::Parse(text.str());
}

// The values of `field` over the records of a library list.
std::set<int> Values(const json::Value& library, const char* list, const char* field) {
    // The set folds duplicates, so many quests of one type ask for a single icon. A missing list
    // reads as an empty array, and records without the field or with a non-integer value are
    // skipped.
    std::set<int> values;
    for (const json::Value& record : library.value(list, json::Value::array()))
        if (record.contains(field) && record[field].is_number_integer())
            values.insert(record[field].get<int>());
    return values;
}

class ShippedArtTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bundle = engine::AssetBundle::LoadFromFile(fs::path(KESTRUNE_STAGED_DATA_DIR) /
                                                   "StreamingAssets" / "bundles_game_ui.bundle");
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use the
        // bundle without a null check of their own.
        ASSERT_NE(bundle, nullptr);
    }

    std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(ShippedArtTest, NoSpriteIsAPlaceholderOrOfOneColour) {
    const auto sprites = bundle->LoadAllAssets<engine::Sprite>();
    // Without a minimum, a bundle with no sprites would pass the loop below unchecked.
    ASSERT_GT(sprites.size(), 100u);
    for (const auto& sprite : sprites) {
        SCOPED_TRACE(sprite->name());
        EXPECT_FALSE(sprite->isPlaceholder());
        ASSERT_NE(sprite->texture(), nullptr);
        const std::vector<std::uint8_t>& pixels = sprite->texture()->GetRawTextureData();
        std::set<std::uint32_t> colours;
        // Each step reads one four-byte pixel, the bound keeps all four bytes in range, and the
        // scan ends at the third distinct colour.
        for (std::size_t at = 0; at + 3 < pixels.size() && colours.size() < 3; at += 4) {
            // Bytes 1, 2, 3, 4 become 0x04030201. The fourth byte counts too, so pixels that
            // differ only there are different colours.
            colours.insert(std::uint32_t{pixels[at]} | std::uint32_t{pixels[at + 1]} << 8 |
                           std::uint32_t{pixels[at + 2]} << 16 |
                           std::uint32_t{pixels[at + 3]} << 24);
        }
        EXPECT_GE(colours.size(), 3u) << "a picture of one or two colours";
    }
}

TEST_F(ShippedArtTest, EverySpriteNameTheGameComposesFromItsLibraryHasAPicture) {
    const json::Value library = ShippedLibrary();
    std::vector<std::string> names = {"card_xp_100x100",  "user_xp_100x100", "slot_icon_78x78",
                                      "adv_icon_128x128", "energy_92x92",    "energy_228x228"};
    // Currency 1 asks for currency1_72x72, currency1_100x100 and currency1_228x228.
    for (const int id : Values(library, "currency", "id")) {
        for (const char* size : {"72x72", "100x100", "228x228"})
            names.push_back(fmt::format("currency{}_{}", id, size));
    }
    std::set<int> rarities = Values(library, "charRarity", "id");
    rarities.insert(5);  // the tutorial's cards
    for (const int rarity : rarities)
        names.push_back("backIcon_" + kestrune::DropPreviews::CharacterRarityName(rarity));
    for (const int rarity : Values(library, "modifierRarity", "id")) {
        for (const char* size : {"85x85", "221x221"})
            names.push_back(fmt::format("modifier_rarity_{}_{}", rarity, size));
    }
    for (const int type : Values(library, "quest", "type"))
        names.push_back(fmt::format("quest_icon_{}", type));
    for (const int type : Values(library, "fixedQuest", "type"))
        names.push_back(fmt::format("fixedQuest_icon_{}", type));
    for (const char* arena : {"swords", "bow", "fun", "ghost"}) {
        names.push_back(fmt::format("icon_{}_256x256", arena));
        names.push_back(fmt::format("icon_{}_128x128_stroke", arena));
    }
    for (const int id : Values(library, "dungeon", "id")) {
        // Borders and overlays repeat after four leagues while each image has its own id: dungeon
        // 5 uses league_image_5 with border and overlay 1, dungeon 8 uses art 4. The subtraction
        // happens once, so id 9 would ask for art 5.
        const int art = id <= 4 ? id : id - 4;
        names.push_back(fmt::format("league_image_{}", id));
        names.push_back(fmt::format("league_border_{}", art));
        names.push_back(fmt::format("league_overlay_{}", art));
    }
    // With every library list empty, only 15 names remain: six fixed, one for rarity 5 and eight
    // for the arenas. The minimum makes that case fail instead of passing on a handful of names.
    ASSERT_GT(names.size(), 50u);
    // EXPECT lets the loop go on, so one run reports every missing picture.
    for (const std::string& name : names) {
        const auto sprite = bundle->LoadAsset<engine::Sprite>(name);
        EXPECT_NE(sprite, nullptr) << name;
    }
}

}  // namespace
}  // namespace uitest
