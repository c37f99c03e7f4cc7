// The real client process against the real development server process: a dungeon fight played
// to its end the ways it can end. A lost fight and its paid replay, a replay purchase the server
// refuses, a win the server refuses (the league's time is over), and the collection's dungeon
// button inside the screen. Checked through the UI dump at quit, the client's log, the request
// log and the server's record.

#include "ClientLog.h"
#include "DungeonFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* Map = "GameParent/Game/Dungeon/Scroll/Viewport/Map/";
constexpr const char* Battle = "GameParent/Game/DungeonBattle/";

// The diamonds the player starts with; the replay costs 15.
constexpr std::int64_t kDiamonds = 40;
constexpr std::int64_t kReplayPrice = 15;

// A returning player with one weak card: an Intrigue card of level 1 (100 hp) that the first
// boss of the Catacombs (1200 hp; Temptation 60 at 1.5 times, Intrigue 80) fells in two rounds
// while it hits for 10.
void WithOneWeakCard(json::Value& fixtures) {
    WithOneCardOfLevelOne(fixtures, DungeonCard("Shade", 102, 22, 0), kDiamonds);
}

// From the collection to the first boss's fight with the only card.
const std::string ToTheFight = std::string("wait 3\n") + ToTheFirstLeaguesMap + R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
)" + FirstCardToTheFight;

// Two rounds with the card: the boss fells it and the lose window opens.
constexpr const char* TwoRoundsToTheLoss = R"(
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
wait 6
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
wait-active App/Canvas/DungeonLose/ReplayBtn 30
wait 1
)";

// The lose window's close, back to the map with the first boss still the current one.
constexpr const char* CloseToTheMap = R"(
click App/Canvas/DungeonLose/Tap
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
)";

// The alert that a refused request opens, closed.
constexpr const char* CloseTheAlert = R"(
wait-active App/Canvas/Alert/Btn 30
wait 1
click App/Canvas/Alert/Btn
)";

// The replay bought through its confirmation.
constexpr const char* BuyTheReplay = R"(
click App/Canvas/DungeonLose/ReplayBtn
wait-active App/Canvas/DungeonReplayConfirm/OkBtn 10
wait 1
click App/Canvas/DungeonReplayConfirm/OkBtn
)";

std::int64_t Diamonds(const json::Value& player) {
    return player["currency"]["currency1"].get<std::int64_t>();
}

class DungeonFightTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures(WithOneWeakCard);
    }
};

TEST_F(DungeonFightTest, ALostFightIsReplayedForItsPriceAndLostAgainBackToTheMap) {
    const auto run =
        RunClient(
            "replay", std::string(FirstRun) + ToTheFight + TwoRoundsToTheLoss + BuyTheReplay + R"(
# the fight goes on with the card back at full strength: two more rounds lose it again
wait-active App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn 10
wait 2
)" + TwoRoundsToTheLoss + CloseToTheMap,
            {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    // One replay bought, once; the server hears of no win.
    EXPECT_EQ(Count("shop.buy"), 1u);
    EXPECT_EQ(Count("dungeon.processBoss"), 0u);
    EXPECT_EQ(Diamonds(StoredPlayer()), kDiamonds - kReplayPrice);
    EXPECT_EQ(Counter(run.out, "Currency1Panel"), std::to_string(kDiamonds - kReplayPrice))
        << run.out;
    // Back on the map with the first boss still to beat.
    const std::string map = Map;
    EXPECT_TRUE(Shows(run.out, map + "Boss0/Current")) << run.out;
    EXPECT_FALSE(Shows(run.out, "DungeonLose")) << run.out;
    EXPECT_FALSE(Shows(run.out, std::string(Battle) + "Cards")) << run.out;
}

TEST_F(DungeonFightTest, AReplayPurchaseTheServerRefusesLeavesTheLoseWindowUsable) {
    server->SetFaults({{"shop.buy", "code:5"}});
    const auto run = RunClient("refused-replay",
                               std::string(FirstRun) + ToTheFight + TwoRoundsToTheLoss +
                                   BuyTheReplay + CloseTheAlert +
                                   // the lose window takes taps again
                                   "wait 1\n" + CloseToTheMap,
                               {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"shop.buy"}));
    EXPECT_GE(Count("shop.buy"), 1u);
    // Nothing was paid: the record and the counter keep every diamond.
    EXPECT_EQ(Diamonds(StoredPlayer()), kDiamonds);
    EXPECT_EQ(Counter(run.out, "Currency1Panel"), std::to_string(kDiamonds)) << run.out;
    EXPECT_FALSE(Shows(run.out, "DungeonLose")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Alert")) << run.out;
}

TEST_F(DungeonFightTest, AWinTheServerRefusesLeadsBackToTheMapWithAnAlert) {
    UseServerFixtures(WithTwoStrongCards);
    server->SetFaults({{"dungeon.processBoss", "code:5"}});
    const auto run = RunClient("refused-win", std::string(FirstRun) + ToTheFight + R"(
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
)" + CloseTheAlert + R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
# the map takes taps: the boss opens its deck chooser again
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
wait-active App/Canvas/GameParent/Game/DungeonBattle/ChooseCards/FightBtn 20
wait 1
)",
                               {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"dungeon.processBoss"}));
    EXPECT_EQ(Count("dungeon.processBoss"), 1u);
    EXPECT_FALSE(Shows(run.out, "DungeonWin")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Alert")) << run.out;
    EXPECT_TRUE(Shows(run.out, std::string(Battle) + "ChooseCards")) << run.out;
    // The server counted nothing.
    const json::Value player = StoredPlayer();
    for (const auto& league : player.value("dungeons", json::Value::array()))
        for (const auto& boss : league.value("bossData", json::Value::array()))
            EXPECT_FALSE(boss.value("bossDropComplete", false)) << json::Dump(player);
}

// A rectangle the client located on the screen: x, y its bottom left, in pixels.
struct Located {
    float x = 0, y = 0, width = 0, height = 0;
};

// The rectangle of the "locate PATH ..." line of the run's output, or none (width 0).
Located LocatedAt(const std::string& out, const std::string& path) {
    Located rect;
    const std::string line = "locate " + path + " ";
    const std::size_t at = out.find(line);
    if (at == std::string::npos) return rect;
    std::istringstream numbers(out.substr(at + line.size()));
    numbers >> rect.x >> rect.y >> rect.width >> rect.height;
    return rect;
}

// The collection's dungeon and sorting buttons lie whole inside the 1080 x 1920 screen, and the
// dungeon button clear of the tab beside it.
TEST_F(DungeonFightTest, TheCollectionsDungeonAndSortingButtonsAreInsideTheScreen) {
    const std::string page = "App/Canvas/GameParent/Game/Collections/";
    const auto run = RunClient(
        "buttons", std::string(FirstRun) + "wait 3\nlocate " + page + "DungeonBtn 20\nlocate " +
                       page + "SortingBtn 20\nlocate " + page + "CharactersTab 20\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    for (const char* button : {"DungeonBtn", "SortingBtn"}) {
        SCOPED_TRACE(button);
        const Located rect = LocatedAt(run.out, page + button);
        ASSERT_GT(rect.width, 0.0f) << run.out;
        EXPECT_GE(rect.x, 0.0f);
        EXPECT_LE(rect.x + rect.width, 1080.0f);
        EXPECT_GE(rect.y, 0.0f);
        EXPECT_LE(rect.y + rect.height, 1920.0f);
    }
    const Located dungeon = LocatedAt(run.out, page + "DungeonBtn");
    const Located tab = LocatedAt(run.out, page + "CharactersTab");
    ASSERT_GT(tab.width, 0.0f) << run.out;
    const bool apart = dungeon.x + dungeon.width <= tab.x || tab.x + tab.width <= dungeon.x ||
                       dungeon.y >= tab.y + tab.height || tab.y >= dungeon.y + dungeon.height;
    EXPECT_TRUE(apart) << "the dungeon button overlaps the cards tab";
}

}  // namespace
}  // namespace kestrune::e2e
