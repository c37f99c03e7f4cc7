#include "GameSessionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

using GameSessionStartTest = GameSessionFixture;

TEST_F(GameSessionStartTest, NewPlayerOpensASessionThatAgreesWithTheServer) {
    ASSERT_TRUE(StartSession()) << Diagnostics();
    EXPECT_TRUE(game->IsActive());
    EXPECT_EQ(gameWindows->gameController, game.get());
    EXPECT_EQ(dungeon->infoRequests, 1);
    EXPECT_EQ(dungeon->modsCountRequests, 1);
    EXPECT_EQ(hud->inits, 1);

    // The welcome level-up waited while the player was away and is shown once the session opens.
    const std::string welcome = std::to_string(settings->Id()) + "-welcome";
    EXPECT_EQ(gameWindows->Opened(), std::vector<std::string>{"levelUp:" + welcome});
    EXPECT_TRUE(game->UserLevelUpEvents().empty());

    // The session's first requests end, answered or not, without leaving a request marked as
    // in flight.
    ASSERT_TRUE(RunUntil([&] {
        return !game->IsGetActiveBattlesRequestInProcess() && Count("battle.getActive") == 1;
    })) << Diagnostics();
    ASSERT_TRUE(SyncNow());
    EXPECT_TRUE(ClientAgreesWithServer());
}

// A player who comes back to level-ups, a bet-reward chest and a card about to burn: every
// event reaches its controller, the level-ups show one at a time in level order, the burn
// warning waits for the last of them, and the records still agree with the server's.
TEST_F(GameSessionStartTest, WaitingEventsLevelUpsAndBurnWarningsReachTheSession) {
    UseServerFixtures([](json::Value& fixtures) {
        auto event = [](const char* id, int type, int level, int progress, json::Value grant) {
            return json::Value{{"id", id},
                               {"type", type},
                               {"level", level},
                               {"cards", json::Value::array()},
                               {"targetId", ""},
                               {"winner", ""},
                               {"grant", std::move(grant)},
                               {"progress", progress},
                               {"battleType", ""},
                               {"arenaId", 0},
                               {"arenaQuestionIndex", 0}};
        };
        auto& events = fixtures["events"];
        // After the welcome level-up (level 2).
        events.push_back(event("lvl4", 11, 4, 0,
                               json::Value::array({{{"id", 2}, {"data", {{"currency2", 300}}}}})));
        events.push_back(event("lvl3", 11, 3, 0,
                               json::Value::array({{{"id", 1}, {"data", {{"currency1", 10}}}}})));
        events.push_back(
            event("chest", 10, 0, 1, json::Value::array({{{"id", 3}, {"data", {{"energy", 5}}}}})));
        // A card that burns eleven minutes after the server's start: its last warning falls due in
        // about a minute, however long the start-up took.
        fixtures["newPlayer"]["tempCards"] = json::Value::array({json::Value{
            {"id", "burning-1"},
            {"name", "Ember"},
            {"libId", 201},
            {"state", 2},
            {"stateCompleteStamp", testsupport::DevServerProcess::kStartTime / 1000 + 660},
            {"level", 1},
            {"xp", 0},
            {"currentGeneration", {{"id", "burning-1-g1"}, {"image", "char_201"}}},
            {"baseImage", "char_201"}}});
    });
    ASSERT_TRUE(StartSession()) << Diagnostics();
    const std::string user = std::to_string(settings->Id()) + "-";

    // Each waiting event reached its controller.
    EXPECT_EQ(gameWindows->Opened(), std::vector<std::string>{"levelUp:" + user + "welcome"});
    EXPECT_EQ(game->UserLevelUpEvents().size(), 2u);
    EXPECT_EQ(chestWindows->boxTypes, std::vector<int>{2}) << "the bet-reward chest";
    std::vector<std::string> feed;
    for (const auto& e : events->Events()) feed.push_back(e.id);
    EXPECT_EQ(feed.size(), 3u) << "the level-ups join the event feed";
    EXPECT_EQ(money->GetCount("currency2"), 500 + 100 + 300) << "the granted drops are merged";
    EXPECT_EQ(money->GetCount("currency1"), 10 + 50 + 10);
    ASSERT_NE(characters->GetBurnCharacter("burning-1"), nullptr);
    EXPECT_EQ(game->ScheduledBurnPopups("burning-1"), 1u) << "only the last 600 s are ahead";

    // The warning falls due behind the open level-up window and waits.
    ASSERT_TRUE(RunUntil([&] { return !game->BurnPopupsDelay().empty(); })) << Diagnostics();
    EXPECT_EQ(game->BurnPopupsTimeDelay(), std::vector<std::string>{"600"});
    gameWindows->CloseTop();
    gameWindows->CloseTop();
    EXPECT_EQ(gameWindows->Opened(),
              (std::vector<std::string>{"levelUp:" + user + "welcome", "levelUp:" + user + "lvl3",
                                        "levelUp:" + user + "lvl4"}));
    gameWindows->CloseTop();
    EXPECT_EQ(gameWindows->Opened().back(), "burnInfo:burning-1") << "after the last window";
    EXPECT_TRUE(game->BurnPopupsDelay().empty());

    ASSERT_TRUE(SyncNow());
    EXPECT_TRUE(ClientAgreesWithServer());
    EXPECT_TRUE(windows->opened.empty()) << "no error window";
}

}  // namespace
}  // namespace kestrune::integration
