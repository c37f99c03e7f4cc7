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

}  // namespace
}  // namespace kestrune::integration
