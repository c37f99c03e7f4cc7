// The real client process against the real development server process: the collections page's
// dungeon button opens the leagues window with one card per league of the shipped library, and
// a tap on the first league starts it on the server. Checked through the UI dump at quit and the
// server's request log.

#include "SessionTest.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* Leagues = "DungeonLeagues/Leagues/Viewport/Content/";

class DungeonLeaguesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixturesWithNothingWaiting();
    }
};

TEST_F(DungeonLeaguesTest, TheDungeonButtonOpensTheLeaguesAndATapStartsTheFirst) {
    const auto run = RunClient("leagues", std::string(FirstRun) + R"(
wait 2
click App/Canvas/GameParent/Game/Collections/DungeonBtn
wait-active App/Canvas/DungeonLeagues 30
wait 1
click App/Canvas/DungeonLeagues/Leagues/Viewport/Content/LeagueItem(Clone)/Btn
wait 2
)");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(Shows(run.out, "DungeonLeagues")) << run.out;
    EXPECT_FALSE(TextOf(run.out, "DungeonLeagues/Title").empty()) << run.out;
    const std::string first = std::string(Leagues) + "LeagueItem(Clone)/";
    EXPECT_EQ(TextOf(run.out, first + "Title"), "Catacombs") << run.out;
    EXPECT_EQ(TextOf(run.out, first + "Progress/Label"), "0/2") << run.out;
    EXPECT_FALSE(Shows(run.out, first + "Disabled")) << "the first league is open";
    EXPECT_EQ(Count("dungeon.start"), 1u);
}

}  // namespace
}  // namespace kestrune::e2e
