// The real client process against the real development server process: the card pictures the
// server generates load into the collection's cells, and a returning player plays a dungeon
// league from the collections page's dungeon button to the first boss's defeat, back on the
// league's map. Checked through the UI dump at quit, the request log and the server's record.

#include "DungeonFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Cell =
    "GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
    "CharacterItemBig/";
constexpr const char* Map = "GameParent/Game/Dungeon/Scroll/Viewport/Map/";
constexpr const char* Battle = "GameParent/Game/DungeonBattle/";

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
};

TEST_F(DungeonMapTest, TheCollectionsCellsLoadTheServersCardPictures) {
    const auto run = RunClient("pictures", std::string(FirstRun) + "wait 3\n");
    ASSERT_EQ(run.status, 0) << run.err;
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
    const auto run =
        RunClient("league", std::string(FirstRun) + "wait 3\n" + ToTheFirstLeaguesMap + R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
)" + FirstCardToTheFight + R"(
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
wait-active App/Canvas/DungeonWin/Tap 30
wait 1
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

}  // namespace
}  // namespace kestrune::e2e
