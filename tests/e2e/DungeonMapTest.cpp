// The real client process against the real development server process: the card pictures the
// server generates load into the collection's cells, a returning player plays a dungeon league
// from the collections page's dungeon button to the first boss's defeat, back on the league's
// map, and the pages and windows on the way are drawn as pictures, not near-uniform frames.
// Checked through the UI dump at quit, the request log, the server's record and screenshots.

#include "DungeonFixtures.h"
#include "SessionTest.h"

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Cell =
    "GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
    "CharacterItemBig/";
constexpr const char* Map = "GameParent/Game/Dungeon/Scroll/Viewport/Map/";
constexpr const char* Battle = "GameParent/Game/DungeonBattle/";

// No colour may cover more than this share of a screen.
constexpr double kMostOfOneColour = 0.5;

// The share of the picture's pixels that have its most common colour; -1 when it is no picture.
double MostCommonColourShare(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto picture = engine::Object::Make<engine::Texture2D>(0, 0);
    if (!picture->LoadImage(bytes.str())) return -1.0;
    const std::vector<std::uint8_t>& pixels = picture->GetRawTextureData();
    std::unordered_map<std::uint32_t, std::size_t> counts;
    std::size_t most = 0;
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
        const std::uint32_t colour = std::uint32_t{pixels[at]} |
                                     std::uint32_t{pixels[at + 1]} << 8 |
                                     std::uint32_t{pixels[at + 2]} << 16;
        most = std::max(most, ++counts[colour]);
    }
    return pixels.empty() ? -1.0
                          : static_cast<double>(most) / static_cast<double>(pixels.size() / 4);
}

class DungeonMapTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures(WithTwoStrongCards);
    }

    // The static files the server answered with `status`.
    std::vector<std::string> StaticPaths(int status) const {
        std::vector<std::string> paths;
        for (const auto& entry : server->LogEntries()) {
            const std::string path = entry.value("path", std::string());
            if (path.starts_with("/static/") && entry.value("status", 0) == status)
                paths.push_back(path);
        }
        return paths;
    }
    // The script line that writes a screenshot of the screen as `name` into the test's folder.
    std::string Shot(const std::string& name) const {
        return "screenshot \"" + (folder / (name + ".png")).string() + "\"\n";
    }

    // Every named screenshot was written and is a picture, not a near-uniform frame.
    void ExpectPictures(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            const double share = MostCommonColourShare(folder / (name + ".png"));
            ASSERT_GE(share, 0.0) << name << " was not written";
            EXPECT_LT(share, kMostOfOneColour)
                << name << ": one colour covers " << share * 100 << "%";
        }
    }
};

TEST_F(DungeonMapTest, TheCollectionsCellsLoadTheServersCardPictures) {
    const auto run = RunClient("pictures", std::string(FirstRun) + "wait 3\n" + Shot("collection"));
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectPictures({"collection"});
    const std::string cell = Cell;
    EXPECT_TRUE(Shows(run.out, cell + "Image")) << run.out;
    // The spinner went when the picture arrived (a missing one keeps it turning).
    EXPECT_FALSE(LineOf(run.out, cell + "Loader/Spinner").empty()) << run.out;
    EXPECT_FALSE(Shows(run.out, cell + "Loader/Spinner")) << run.out;
    EXPECT_FALSE(Shows(run.out, cell + "Loader")) << run.out;
    const auto loaded = StaticPaths(200);
    for (const char* picture :
         {"/static/char_501.ktx2", "/static/char_502.ktx2", "/static/char_501_depth.ktx2"}) {
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), picture), loaded.end()) << picture;
    }
    EXPECT_EQ(StaticPaths(404), std::vector<std::string>{});
}

TEST_F(DungeonMapTest, ALeagueFromTheDungeonButtonReachesItsMapAndTheFirstBossFalls) {
    const std::string map = Map;
    const std::string battle = Battle;
    const auto run = RunClient("league", std::string(FirstRun) + "wait 3\n" + ToTheFirstLeaguesMap +
                                             R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
)" + Shot("map") + R"(
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
)" + FirstCardToTheFight + Shot("battle") + R"(
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
wait-active App/Canvas/DungeonWin/Tap 30
wait 1
)" + Shot("win") + R"(
click App/Canvas/DungeonWin/Tap
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss1/Current 20
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    // The league started on the server, and its first boss fell to the chosen card.
    EXPECT_EQ(Count("dungeon.start"), 1u);
    EXPECT_EQ(Count("dungeon.processBoss"), 1u);
    // Back on the map: the first boss cracked, the second the current one, the steps open.
    EXPECT_TRUE(Shows(run.out, map + "Boss0/Cracked")) << run.out;
    EXPECT_TRUE(Shows(run.out, map + "Boss1/Current")) << run.out;
    EXPECT_EQ(TextOf(run.out, map + "Boss1/Title"), "The Bone Queen");
    EXPECT_TRUE(Shows(run.out, map + "Steps0/Dot0")) << run.out;
    EXPECT_FALSE(Shows(run.out, battle + "ChooseCards")) << run.out;
    EXPECT_FALSE(Shows(run.out, "DungeonWin")) << run.out;
    ExpectPictures({"map", "battle", "win"});

    const json::Value player = StoredPlayer();
    ASSERT_TRUE(player.contains("dungeons")) << json::Dump(player);
    ASSERT_EQ(player["dungeons"].size(), 1u);
    const json::Value& league = player["dungeons"][0];
    EXPECT_EQ(league["id"], 1);
    ASSERT_EQ(league["bossData"].size(), 1u) << json::Dump(league);
    EXPECT_EQ(league["bossData"][0]["index"], 0);
    EXPECT_EQ(league["bossData"][0]["bossDropComplete"], true);
    // The boss's win drop: the player's 500 crystals and the league's 300.
    EXPECT_EQ(player["currency"]["currency2"], 800);
    EXPECT_EQ(StaticPaths(404), std::vector<std::string>{});
}

// The other pages of the freed HUD and a window over it (the dungeon's pages and windows are
// pictured on the way of the league above).
TEST_F(DungeonMapTest, TheShopTheEventsAndAWindowArePicturesNotUniformFrames) {
    const std::string script = std::string(FirstRun) + R"(wait 3
click App/Canvas/GameParent/Game/BottomPanel/Content/ShopBtn
wait 2
)" + Shot("shop") + R"(click App/Canvas/GameParent/Game/BottomPanel/Content/EventsBtn
wait 2
)" + Shot("events") + R"(click App/Canvas/GameParent/Game/ProfilePanel/Button
wait-active App/Canvas/Profile 10
wait 1
)" + Shot("profile");
    const auto run = RunClient("screens", script);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectPictures({"shop", "events", "profile"});
}

}  // namespace
}  // namespace kestrune::e2e
