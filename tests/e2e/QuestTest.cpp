// The quests page played by the real client process against the real development server
// process: claiming a done quest, the week's chest its points open, and the show-me-how quests.

#include "ClientLog.h"
#include "PlayerStore.h"
#include "SessionTest.h"
#include "ShopScripts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* Quests = "App/Canvas/GameParent/Game/DailyQuest";
const std::string Row = std::string(Quests) + "/Quests/Viewport/Content/";

// From the game into the quests page.
const std::string ToTheQuests = std::string(R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 2
click App/Canvas/GameParent/Game/BottomPanel/Content/AchievementBtn
wait-active )") + Quests + R"( 20
wait 3
)";

std::int64_t Coins(const json::Value& player) {
    return player["currency"]["currency2"].get<std::int64_t>();
}

class QuestTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixturesWithNothingWaiting();
        // The first start makes the player and its week.
        const auto first = RunClient("first", std::string(FirstRun) + "wait 2\n");
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_TRUE(StoredPlayer().contains("weekQuest"));
    }

    // Changes the server's record of the player between two sessions.
    template <class Change>
    void ChangeStoredPlayer(Change change) {
        devserver::PlayerStore store(server->state() / "players.db");
        auto player = store.FindByUserId(1);
        ASSERT_TRUE(player);
        change(player->record);
        store.Save(*player);
    }

    // The first quest of the first day done and waiting to be claimed, with `points` already
    // collected in the week.
    void FirstQuestDone(std::int64_t points) {
        ChangeStoredPlayer([points](json::Value& record) {
            json::Value& quest = record["weekQuest"]["days"][0]["quests"][0];
            quest["state"] = 2;
            quest["progress"] = quest["condition"];
            record["weekQuest"]["totalPoints"] = points;
        });
    }

    static const json::Value& FirstQuest(const json::Value& player) {
        return player["weekQuest"]["days"][0]["quests"][0];
    }
};

// A done quest's claim button sends "questWeek.questReward" for it: the quest is claimed once,
// its coins and points are credited and its row shows it complete.
TEST_F(QuestTest, ClaimingADoneQuestCreditsItsReward) {
    FirstQuestDone(0);
    const json::Value before = StoredPlayer();
    const std::string claim = "click " + Row + "QuestItem(Clone)/ClaimBtn\nwait 3\n";
    const auto run = RunClient("claim", ToTheQuests + claim);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));

    const auto claims = Requests("questWeek.questReward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(json::Dump(claims[0]["args"][0]), R"(["questId","1"])");
    EXPECT_EQ(claims[0]["outcome"], "ok");
    const json::Value after = StoredPlayer();
    EXPECT_EQ(FirstQuest(after)["state"], 3);
    EXPECT_EQ(after["weekQuest"]["totalPoints"], 10);
    EXPECT_EQ(Coins(after), Coins(before) + 100);
    EXPECT_EQ(Counter(run.out, "Currency2Panel"), std::to_string(Coins(after)));
    EXPECT_EQ(Count("questWeek.weekReward"), 0u) << "20 points open the first chest";
}

// The claim that brings the week to the first chest's points opens that chest: the server grants
// it by "questWeek.weekReward" and the reward window shows it.
TEST_F(QuestTest, PointsThatReachAChestOpenIt) {
    FirstQuestDone(10);
    const json::Value before = StoredPlayer();
    const std::string claim = "click " + Row + "QuestItem(Clone)/ClaimBtn\n";
    const auto run = RunClient("chest", ToTheQuests + claim + TakeTheRewards);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));

    ASSERT_EQ(Count("questWeek.questReward"), 1u);
    const auto chests = Requests("questWeek.weekReward");
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]["outcome"], "ok");
    const json::Value after = StoredPlayer();
    EXPECT_EQ(after["weekQuest"]["totalPoints"], 20);
    // The quest's 100 coins and the first chest's 500.
    EXPECT_EQ(Coins(after), Coins(before) + 100 + 500);
    EXPECT_FALSE(Shows(run.out, "ChestReward")) << run.out;
    EXPECT_EQ(Counter(run.out, "Currency2Panel"), std::to_string(Coins(after)));
}

// The favourite tab's show-me-how quest of battles: with a card free in the collection its to-do
// button leads to the collection to show how a card is sent; with none, the not-enough window
// says a free card is missing. (The sign-in quest is claimed, so that the battles quest's is the
// first to-do button of the tab.)
TEST_F(QuestTest, AShowMeHowQuestLeadsToItsPageOrSaysWhatIsMissing) {
    ChangeStoredPlayer([](json::Value& record) {
        record["fixedQuests"] = json::Value::array(
            {{{"id", 1}, {"state", 3}, {"progress", 1}, {"lastUpdateStamp", 0}}});
    });
    const std::string favourite = std::string("click ") + Quests + "/Tabs/Favorite\nwait 2\n";
    const std::string todo = "click " + Row + "FixedQuestItem(Clone)/TodoBtn\nwait 3\n";
    const auto led = RunClient("led", ToTheQuests + favourite + todo);
    ASSERT_EQ(led.status, 0) << led.err << led.out;
    EXPECT_TRUE(CleanLog(led.err));
    EXPECT_TRUE(Shows(led.out, "GameParent/Game/Collections")) << led.out;
    EXPECT_FALSE(Shows(led.out, "GameParent/Game/DailyQuest"));
    EXPECT_FALSE(Shows(led.out, "ShowMeHowNotEnough"));

    // The only card away in recovery for a day of the server's clock.
    ChangeStoredPlayer([](json::Value& record) {
        record["cards"][0]["state"] = 5;
        record["cards"][0]["stateCompleteStamp"] = 1'800'086'400;
    });
    const auto missing = RunClient("missing", ToTheQuests + favourite + todo);
    ASSERT_EQ(missing.status, 0) << missing.err << missing.out;
    EXPECT_TRUE(CleanLog(missing.err));
    EXPECT_TRUE(Shows(missing.out, "ShowMeHowNotEnough")) << missing.out;
    EXPECT_TRUE(Shows(missing.out, "GameParent/Game/DailyQuest"));
}

}  // namespace
}  // namespace kestrune::e2e
