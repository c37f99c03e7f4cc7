// The real client process against the real development server process: what the session hands
// the dungeon views and the debug overlay. The dungeon show-me-how played from the quests page to
// its end; the map's info button; the collection's dungeon button while the dungeons load; the
// overlay's dungeon cheats on the map and in the fight; and the burn warning's way back to the
// collection. Checked through the UI dump at quit, the request log and the server's record.

#include "DungeonFixtures.h"
#include "SessionTest.h"

#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace kestrune::e2e {
namespace {

// From the collection into the first league's map, its first boss the current one.
const std::string ToTheMap = std::string("wait 3\n") + ToTheFirstLeaguesMap + R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
)";

// How many objects the dump lists at `path` (from the scene root).
std::size_t Occurrences(const std::string& dump, const std::string& path) {
    std::size_t count = 0;
    const std::string line = "\n" + path + " [";
    for (std::size_t at = dump.find(line); at != std::string::npos; at = dump.find(line, at + 1))
        ++count;
    return count;
}

class DungeonSeamsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures(WithTwoStrongCards);
    }
};

TEST_F(DungeonSeamsTest, TheDungeonShowMeHowLeadsFromTheQuestsToTheFightAndFreesTheHud) {
    UseServerFixtures([](json::Value& fixtures) {
        WithTwoStrongCards(fixtures);
        // Only the dungeon's show-me-how quest is still to do.
        json::Value quests = json::Value::array();
        for (int id = 1; id <= 4; ++id)
            quests.push_back({{"id", id}, {"state", 3}, {"progress", 1}, {"lastUpdateStamp", 0}});
        quests.push_back({{"id", 5}, {"state", 1}, {"progress", 0}, {"lastUpdateStamp", 0}});
        fixtures["newPlayer"]["fixedQuests"] = quests;
    });
    const auto run = RunClient("show-me-how", std::string(FirstRun) + R"(
wait 3
click App/Canvas/GameParent/Game/BottomPanel/Content/AchievementBtn 10
wait-active App/Canvas/GameParent/Game/DailyQuest 10
wait 1
click App/Canvas/GameParent/Game/DailyQuest/Tabs/Favorite
wait 1
click App/Canvas/GameParent/Game/DailyQuest/Quests/Viewport/Content/FixedQuestItem(Clone)/TodoBtn
# the hand on the dungeon button, then on the league, the boss, the cards and Fight
wait-active App/Canvas/GameParent/Game/Collections 10
wait 2
)" + ToTheFirstLeaguesMap + R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 2
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
)" + FirstCardToTheFight + R"(
# the scenario is over: the fight is the player's own
)" + WinTheFirstFightBackOnTheMap + R"(
wait 1
click App/Canvas/GameParent/Game/Dungeon/CloseBtn
wait-active App/Canvas/GameParent/Game/Collections 10
# back on the collection the news of the day comes: closed
wait-active App/Canvas/NewsWindow 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 1
# and the HUD takes taps again
click App/Canvas/GameParent/Game/BottomPanel/Content/AchievementBtn 10
wait-active App/Canvas/GameParent/Game/DailyQuest 10
wait 1
)",
                               {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    // The fight tap gave the quest its progress, on the server too.
    EXPECT_EQ(Count("fixedQuest.progressQuest"), 1u);
    const json::Value player = StoredPlayer();
    bool progressed = false;
    for (const auto& quest : player.value("fixedQuests", json::Value::array()))
        if (quest.value("id", 0) == 5) progressed = quest.value("progress", 0) == 1;
    EXPECT_TRUE(progressed) << json::Dump(player);
    EXPECT_EQ(Count("dungeon.processBoss"), 1u);
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/DailyQuest")) << run.out;
}

TEST_F(DungeonSeamsTest, TheMapsInfoButtonOpensTheHowItWorksWindow) {
    const auto run = RunClient("info", std::string(FirstRun) + ToTheMap + R"(
click App/Canvas/GameParent/Game/Dungeon/InfoBtn
wait-active App/Canvas/DungeonTutorInfo 10
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Shows(run.out, "DungeonTutorInfo")) << run.out;
}

TEST_F(DungeonSeamsTest, TheDungeonButtonWaitsForTheDungeonsBeforeItOpensTheLeagues) {
    // The dungeons' answer comes late: two taps on the button meanwhile open nothing, so the
    // back key then asks to leave the game (an open leagues window would take it instead); once
    // the answer is in, one tap opens the leagues. The news window that comes once the question
    // has gone would take the tap, so it is closed first.
    server->SetFaults({{"dungeon.get", "delay:6000"}});
    const auto run = RunClient("loading", std::string(FirstRun) + R"(
wait 0.5
click App/Canvas/GameParent/Game/Collections/DungeonBtn
wait 0.3
click App/Canvas/GameParent/Game/Collections/DungeonBtn
wait 1
key Escape
wait-active App/Canvas/GameExit 5
wait 1
click App/Canvas/GameExit/OkBtn
# with the question gone the news of the day comes over the collection: closed
wait-active App/Canvas/NewsWindow 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 8
click App/Canvas/GameParent/Game/Collections/DungeonBtn
wait-active App/Canvas/DungeonLeagues 20
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Occurrences(run.out, "App/Canvas/DungeonLeagues"), 1u) << run.out;
    EXPECT_EQ(Count("dungeon.get"), 1u);
}

TEST_F(DungeonSeamsTest, TheOverlaysDungeonCheatsReachTheMapAndTheFight) {
    UseServerFixtures([](json::Value& fixtures) {
        WithTwoStrongCards(fixtures);
        fixtures["newPlayer"]["type"] = "Admin";
    });
    const auto run = RunClient("cheats", std::string(FirstRun) + ToTheMap + R"(
# the first of the dungeon's two bosses marked beaten
click App/DebugCanvas/DebugHUD/OpenBtn
wait 1
click App/DebugCanvas/DebugHUD/Root/Hacks
wait 1
click App/DebugCanvas/DebugHUD/Root/Dungeon
wait 1
click App/DebugCanvas/DebugHUD/Root/DungeonsProgress
wait-active App/DebugCanvas/DebugHUD/Widgets/DungeonProgressWidget_hud 10
# the ring stands over the widget, which opens at the centre: closed, so the taps reach the fields
click App/DebugCanvas/DebugHUD/OpenBtn
wait 0.5
click App/DebugCanvas/DebugHUD/Widgets/DungeonProgressWidget_hud/DungeonId
type 1
click App/DebugCanvas/DebugHUD/Widgets/DungeonProgressWidget_hud/BossIndex
type 1
click App/DebugCanvas/DebugHUD/Widgets/DungeonProgressWidget_hud/ApplyBtn
wait 3
# the map, entered again, starts at the second boss
click App/Canvas/GameParent/Game/Dungeon/CloseBtn
wait-active App/Canvas/GameParent/Game/Collections 10
# back on the collection the news of the day comes: closed
wait-active App/Canvas/NewsWindow 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 1
)" + ToTheFirstLeaguesMap + R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss1/Current 20
wait 1
# a fight won by the cheat
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss1/Btn
)" + FirstCardToTheFight + R"(
click App/DebugCanvas/DebugHUD/OpenBtn
wait 1
click App/DebugCanvas/DebugHUD/Root/DungeonsWinLose
wait-active App/DebugCanvas/DebugHUD/Widgets/DungeonWinLoseWidget_hud 10
click App/DebugCanvas/DebugHUD/OpenBtn
wait 0.5
click App/DebugCanvas/DebugHUD/Widgets/DungeonWinLoseWidget_hud/WinBtn
wait 1
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
wait-active App/Canvas/DungeonWin/Tap 30
wait 1
)",
                               {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count("dungeon.hackProgress"), 1u);
    // The cheat's win is reported as such.
    EXPECT_EQ(Count("dungeon.hackDefeatBoss"), 1u);
    EXPECT_EQ(Count("dungeon.processBoss"), 0u);
    EXPECT_TRUE(Shows(run.out, "DungeonWin")) << run.out;
    // The second boss, the one the map offered after the progress cheat, fell to the win cheat.
    const json::Value player = StoredPlayer();
    ASSERT_TRUE(player.contains("dungeons")) << json::Dump(player);
    const json::Value& bosses = player["dungeons"][0]["bossData"];
    ASSERT_FALSE(bosses.empty()) << json::Dump(player);
    EXPECT_EQ(bosses.back()["index"], 1) << json::Dump(bosses);
    EXPECT_EQ(bosses.back()["bossDropComplete"], true) << json::Dump(bosses);
}

TEST_F(DungeonSeamsTest, TheBurnWarningsCollectionButtonLeadsBackToTheCollection) {
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array();
        // A card that burns a little over ten minutes after the server starts: the ten-minute
        // warning falls due a little after the session opens.
        json::Value card = DungeonCard("Bard", 201, 25, 0);
        card["id"] = "burning-1";
        card["currentGeneration"]["id"] = "burning-1-g1";
        card["state"] = 2;
        card["stateCompleteStamp"] = testsupport::DevServerProcess::kStartTime / 1000 + 625;
        fixtures["newPlayer"]["tempCards"] = json::Value::array({card});
    });
    const auto run = RunClient("burn", std::string(FirstRun) + R"(
# the offer to keep the burning card comes first: declined once it has opened
wait-active App/Canvas/SpecialOfferSaveBurningCard/CloseBtn 10
wait 1
click App/Canvas/SpecialOfferSaveBurningCard/CloseBtn
# then the news of the day over the collection: closed
wait-active App/Canvas/NewsWindow 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 1
click App/Canvas/GameParent/Game/BottomPanel/Content/AchievementBtn 10
wait-active App/Canvas/GameParent/Game/DailyQuest 10
wait-active App/Canvas/CharacterBurnInfo 60
wait 1
click App/Canvas/CharacterBurnInfo/CollectionBtn
wait-active App/Canvas/GameParent/Game/Collections 10
wait 1
)",
                               {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
    EXPECT_FALSE(Shows(run.out, "GameParent/Game/DailyQuest")) << run.out;
    EXPECT_FALSE(Shows(run.out, "CharacterBurnInfo")) << run.out;
}

}  // namespace
}  // namespace kestrune::e2e
