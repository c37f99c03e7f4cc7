// A level-up outside the first run, played by the real client process against the real
// development server process: the welcome level-up that a new player finds waiting announces the
// level the server's record holds, the HUD shows the same level, and the window leads into its
// chest.

#include "ClientLog.h"
#include "SessionTest.h"
#include "ShopScripts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

class LevelUpTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The fixtures' waiting events (the welcome level-up), without the administrator's
        // reward whose window would come first.
        UseServerFixtures(
            [](json::Value& fixtures) { fixtures["rewards"] = json::Value::array(); });
    }
};

TEST_F(LevelUpTest, TheWelcomeLevelUpAnnouncesTheLevelThePlayerHas) {
    const std::string script = std::string(FirstRun) + R"(
wait-active App/Canvas/LevelUp 30
# past the window's show animation
wait 1.5
)";
    const auto shown = RunClient("shown", script);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_TRUE(CleanLog(shown.err));
    const std::int64_t level = StoredPlayer()["level"].get<std::int64_t>();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(TextOf(shown.out, "LevelUp/TitleLevelUp"), std::to_string(level));
    EXPECT_EQ(TextOf(shown.out, "GameParent/Game/ProfilePanel/Button/Level"),
              std::to_string(level));
}

// Taken, the level-up leads into the level's chest; once that is closed nothing is left open
// and the HUD shows the coins the level brought.
TEST_F(LevelUpTest, TheLevelUpLeadsIntoItsChest) {
    const std::string script = std::string(FirstRun) + R"(
wait-active App/Canvas/LevelUp 30
# the offline reward of the welcome's coins opens over it: taken first
wait-active App/Canvas/OfflineReward 10
wait 1
click App/Canvas/OfflineReward/TapBtn
wait 1.5
click App/Canvas/LevelUp/OkBtn 10
)" + TakeTheRewards;
    const auto run = RunClient("taken", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_FALSE(Shows(run.out, "LevelUp"));
    EXPECT_FALSE(Shows(run.out, "ChestReward")) << run.out;
    // The chest's coins reached the HUD, as the server's record has them.
    EXPECT_EQ(Counter(run.out, "Currency2Panel"),
              std::to_string(StoredPlayer()["currency"]["currency2"].get<std::int64_t>()));
}

}  // namespace
}  // namespace kestrune::e2e
