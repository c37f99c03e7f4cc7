// The development server's art: generated card pictures with their text records, and the art
// bundles packed at start, whose CRCs and sizes are those the game library it hands out names.

#include "CardPictures.h"
#include "DevServerClient.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/KtxLoadOperation.h"
#include "platform/engine/assets/KtxLoader.h"
#include "platform/engine/assets/Texture2D.h"
#include "support/DevServerProcess.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace kestrune::devserver::testing {
namespace {

using testsupport::DevServerProcess;

// The engine fixture supplies the frames that a KTX load needs to finish; tests that only look at
// names and bytes do without it.
class CardPicturesTest : public testsupport::EngineTest {};

// Takes the server's generated bytes through the engine's own loader, so that a container the
// loader cannot read fails here.
TEST_F(CardPicturesTest, APictureIsASolidKtxTheClientDecodes) {
    const auto colour = CardPictures::ColourOf(101, 2);
    auto operation = engine::KtxLoader::LoadFromBytes(std::make_shared<const std::string>(
        CardPictures::SolidKtx(CardPictures::Width, CardPictures::Height, colour)));
    // The load is an operation that completes as frames run, so its result is looked at only after
    // one has passed.
    RunFrames(1);
    ASSERT_TRUE(operation->isDone());
    ASSERT_NE(operation->texture(), nullptr) << operation->error();
    EXPECT_EQ(operation->texture()->width(), static_cast<int>(CardPictures::Width));
    EXPECT_EQ(operation->texture()->height(), static_cast<int>(CardPictures::Height));
    const auto& pixels = operation->texture()->GetRawTextureData();
    // Four bytes a pixel and nothing else: further mip levels or row padding would make the data
    // longer and break the steps of four below.
    ASSERT_EQ(pixels.size(), CardPictures::Width * CardPictures::Height * 4);
    // ASSERT stops at the first wrong byte; EXPECT would report a wrong colour once for each
    // pixel.
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        ASSERT_EQ(pixels[at], colour[0]);
        ASSERT_EQ(pixels[at + 1], colour[1]);
        ASSERT_EQ(pixels[at + 2], colour[2]);
        // The picture has to be opaque, so alpha is compared with 255 and not with the colour's
        // fourth value.
        ASSERT_EQ(pixels[at + 3], 255);
    }
}

// Asks for one look under both names and compares the decoded pictures, since the bytes of a JPEG
// and a KTX have nothing in common.
TEST_F(CardPicturesTest, TheBareNameIsTheLooksPortraitAsAJpeg) {
    const CardPictures pictures({{101, {"Squire", ""}}}, {"en"});
    const auto jpeg = pictures.Serve("char_101_m2");
    const auto ktx = pictures.Serve("char_101_m2.ktx2");
    ASSERT_TRUE(jpeg.has_value());
    ASSERT_TRUE(ktx.has_value());
    EXPECT_EQ(jpeg->contentType, "image/jpeg");
    // The 1 x 1 size is only a start: loading the image gives the texture the picture's own size,
    // which is compared with the portrait's below.
    const auto picture = engine::Object::Make<engine::Texture2D>(1, 1);
    ASSERT_TRUE(picture->LoadImage(jpeg->body));
    auto operation =
        engine::KtxLoader::LoadFromBytes(std::make_shared<const std::string>(ktx->body));
    RunFrames(1);
    ASSERT_NE(operation->texture(), nullptr) << operation->error();
    const auto& portrait = *operation->texture();
    ASSERT_EQ(picture->width(), portrait.width());
    ASSERT_EQ(picture->height(), portrait.height());
    // A lossy format: near the portrait, the right way up, at a few points across it.
    for (const auto& [x, y] : {std::pair{portrait.width() / 2, portrait.height() / 2},
                              std::pair{portrait.width() / 2, portrait.height() / 5},
                              std::pair{portrait.width() / 2, portrait.height() * 4 / 5}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        // Both textures are read at the same coordinates. Of 100 rows these would be 50, 20 and
        // 80, so a picture turned upside down would show the lower colour where the upper one
        // belongs.
        const engine::Color expected = portrait.GetPixel(x, y);
        const engine::Color got = picture->GetPixel(x, y);
        EXPECT_NEAR(got.r, expected.r, 0.1f);
        EXPECT_NEAR(got.g, expected.g, 0.1f);
        EXPECT_NEAR(got.b, expected.b, 0.1f);
    }
}

// A name is "char_", the id of a known card, then optionally "_m" with a look from 1 up. After
// that comes ".ktx2", with "_depth" before it for the depth picture, or a language the server was
// given and ".json", or nothing for the JPEG. Anything left over makes the name unknown, so "_m2x"
// or a second extension is not served as its nearest match.
TEST(CardPicturesNames, ServesEachLookAndTextOfAKnownCardOnly) {
    const CardPictures pictures({{101, {"Squire", "Polishes helmets."}}}, {"en", "jp"});
    struct Case {
        const char* name;
        bool served;
    };
    const Case cases[] = {
        {"char_101.ktx2", true},
        {"char_101_m1.ktx2", true},
        {"char_101_m12.ktx2", true},
        {"char_101_en.json", true},
        {"char_101_m3_jp.json", true},
        {"char_101_m0.ktx2", false},
        {"char_101_depth.ktx2", true},
        {"char_101_m2_depth.ktx2", true},
        {"char_101_depth_en.json", false},
        {"char_101_fr.json", false},
        {"char_102.ktx2", false},
        {"char_101.png", false},
        {"char_101_m.ktx2", false},
        {"char_-1.ktx2", false},
        {"char_101_m2x.ktx2", false},
        {"chars_101.ktx2", false},
        {"char_101.ktx2.json", false},
        {"char_.ktx2", false},
        {"char_101", true},
        {"char_101_m2", true},
        {"char_101_m0", false},
        {"char_102", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pictures.Serve(c.name).has_value(), c.served);
    }
    // The text belongs to the card, not the look: "_m2" gets the name and description the card was
    // given.
    const auto text = pictures.Serve("char_101_m2_en.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(json::Parse(text->body),
              (json::Value{{"name", "Squire"}, {"description", "Polishes helmets."}}));
    // The looks of a card differ from each other and from another card's.
    std::set<std::array<std::uint8_t, 4>> colours;
    // Four cards with four looks each make 16 colours. The set merges equal ones, so a size of 16
    // means that no two are alike; the ids include neighbours, where a weak mix would collide
    // first.
    for (const std::int64_t id : {101, 102, 103, 201})
        for (const std::int64_t look : {0, 1, 2, 3})
            colours.insert(CardPictures::ColourOf(id, look));
    EXPECT_EQ(colours.size(), 16u);
}

// Each test runs a server process of its own. The server is declared before the client because the
// client is built from it, and it is destroyed after it. No player is registered, as the static
// paths need none.
class StaticArtTest : public ::testing::Test {
protected:
    DevServerProcess server;
    DevServerClient client{server};
};

TEST_F(StaticArtTest, ServesAPictureAndTextForEveryCardOfTheLibraryAndFixtures) {
    const auto library = client.Send("/static/library/sample-1.0.json");
    ASSERT_EQ(library.status, 200);
    std::set<std::int64_t> ids;
    for (const auto& character : library.envelope["char"])
        ids.insert(character["id"].get<std::int64_t>());
    // Without these the loop below could pass over an empty library and check nothing.
    ASSERT_TRUE(ids.contains(101) && ids.contains(102) && ids.contains(103));
    for (const std::int64_t id : ids) {
        SCOPED_TRACE(id);
        // The card without a look, the first look and a later one.
        for (const std::string look : {"", "_m1", "_m4"}) {
            const auto picture = client.Send(fmt::format("/static/char_{}{}.ktx2", id, look));
            EXPECT_EQ(picture.status, 200);
            // A KTX2 file opens with the byte 0xAB, followed by "KTX 20", hence the offset of 1.
            // On an empty body substr throws, which ends the test.
            EXPECT_EQ(picture.body.substr(1, 6), "KTX 20");
            EXPECT_EQ(client.Send(fmt::format("/static/char_{}{}_depth.ktx2", id, look)).status,
                      200);
            // The doubled slash is meant: the server has to answer such a path as it does one with
            // a single slash.
            const auto text = client.Send(fmt::format("/static//char_{}{}_en.json", id, look));
            ASSERT_EQ(text.status, 200);
            EXPECT_FALSE(text.envelope["name"].get<std::string>().empty());
        }
    }
    // A card the library lacks is not found, and neither is a known picture under a folder that is
    // not its own.
    EXPECT_EQ(client.Send("/static/char_999.ktx2").status, 404);
    EXPECT_EQ(client.Send("/static/files/char_101.ktx2").status, 404);
}

// The library names a CRC and a size for each bundle, and both are compared with the bytes really
// sent. A bundle packed from changed sources no longer matches a library written before the
// change.
TEST_F(StaticArtTest, ServesEveryDownloadedBundleOfTheLibraryWithItsCrcAndSize) {
    const auto library = client.Send("/static/library/sample-1.0.json");
    ASSERT_EQ(library.status, 200);
    std::set<std::string> served;
    for (const auto& record : library.envelope["bundle"]) {
        // Bundles marked as in the build are not downloaded, so the server need not have them.
        if (record["inBuild"].get<bool>()) continue;
        const std::string binary = record["file"]["binary"].get<std::string>();
        // The fonts of other alphabets are not hosted.
        if (binary.starts_with("fonts_")) continue;
        SCOPED_TRACE(binary);
        const auto file = client.Send("/static/" + binary);
        ASSERT_EQ(file.status, 200);
        // The library writes the CRC as eight upper-case hex digits with leading zeros: 0xBEEF
        // would be "0000BEEF".
        EXPECT_EQ(record["file"]["crc"].get<std::string>(),
                  fmt::format("{:08X}", engine::AssetBundle::ComputeCrc(file.body)))
            << "run scripts/pack-library after changing the server's bundle sources";
        EXPECT_EQ(record["file"]["size"].get<std::size_t>(), file.body.size());
        served.insert(binary);
    }
    // The loop skips records, so these two make sure that it reached the bundles that matter. The
    // sources they are packed from are not served, as the last line shows.
    EXPECT_TRUE(served.contains("modifiers.bundle"));
    EXPECT_TRUE(served.contains("dungeon_catacombs.bundle"));
    EXPECT_EQ(client.Send("/static/bundles/modifiers/sprites/modifier_1.sprite.json").status, 404);
}

// What the client's views load of each bundle: the map with a node per boss and the bosses'
// icons, each boss's figure and backdrop, and a modifier's icon.
TEST_F(StaticArtTest, TheBundlesHoldTheAssetsTheViewsLoad) {
    const json::Value library = client.Send("/static/library/sample-1.0.json").envelope;
    // Bosses, dungeons and modifiers name their bundle by id; this leads from the id to the file
    // to fetch. An id without a bundle record throws from at() and fails the test.
    std::map<std::int64_t, std::string> binaries;
    for (const auto& record : library["bundle"])
        binaries[record["id"].get<std::int64_t>()] = record["file"]["binary"].get<std::string>();
    std::map<std::int64_t, std::int64_t> bossBundles;
    // Fetches the bundle from the server at each call. It returns a value, so it cannot use
    // ASSERT; callers must check for null themselves before using the bundle.
    const auto load = [&](std::int64_t bundleId) {
        auto bundle = engine::AssetBundle::LoadFromMemory(
            client.Send("/static/" + binaries.at(bundleId)).body);
        EXPECT_NE(bundle, nullptr) << binaries.at(bundleId);
        return bundle;
    };
    // This loop has to come first: it fills bossBundles, which the dungeons need to find the names
    // of their icons.
    for (const auto& boss : library["boss"]) {
        bossBundles[boss["id"].get<std::int64_t>()] = boss["bundle"].get<std::int64_t>();
        const auto bundle = load(boss["bundle"].get<std::int64_t>());
        ASSERT_NE(bundle, nullptr);
        EXPECT_TRUE(bundle->Contains("Boss"));
        EXPECT_TRUE(bundle->Contains("Background"));
        // Several records may share a bundle, so each is unloaded with its assets before the next
        // load.
        bundle->Unload(true);
    }
    for (const auto& dungeon : library["dungeon"]) {
        const auto bundle = load(dungeon["bundle"].get<std::int64_t>());
        ASSERT_NE(bundle, nullptr);
        EXPECT_TRUE(bundle->Contains("Map"));
        // A map's icon is named after the bundle of the boss, not the boss: for a boss 3 kept in
        // bundle 12 the map must hold "boss_bundleId_12".
        for (const auto& boss : dungeon["bosses"]) {
            EXPECT_TRUE(bundle->Contains(
                fmt::format("boss_bundleId_{}", bossBundles.at(boss["boss"].get<std::int64_t>()))));
        }
        bundle->Unload(true);
    }
    for (const auto& modifier : library["modifier"]) {
        const auto bundle = load(modifier["bundle"].get<std::int64_t>());
        ASSERT_NE(bundle, nullptr);
        EXPECT_TRUE(
            bundle->Contains(fmt::format("modifier_{}", modifier["id"].get<std::int64_t>())));
        bundle->Unload(true);
    }
}

}  // namespace
}  // namespace kestrune::devserver::testing
