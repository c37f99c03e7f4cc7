// The events a new player finds waiting: the fixtures' events are granted by the game rules as
// the player is made, so that experience reaching a level raises that level's own event.

#include "DevServerClient.h"

#include "Fixtures.h"
#include "support/DevServerData.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include <unistd.h>

namespace kestrune::devserver::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::DevServerData;
using testsupport::DevServerProcess;

constexpr int kUserLevelUp = 11;

TEST(StartEventsTest, ExperienceThatReachesALevelRaisesItsLevelUp) {
    const fs::path folder =
        fs::temp_directory_path() / ("kestrune-start-events-" + std::to_string(::getpid()));
    DevServerProcess::Options options;
    options.extraArgs = {
        "--data", DevServerData::Copy(folder, [](json::Value& fixtures) {
                      fixtures["events"] = json::Value::array(
                          {json::Value{{"id", "xp"},
                                       {"type", 8},
                                       {"level", 0},
                                       {"grant", json::Value::array({json::Value{
                                                     {"id", 5}, {"data", {{"userXp", 400}}}}})}}});
                  }).string()};
    DevServerProcess server(options);
    DevServerClient client(server);
    client.Register();
    const auto my = client.Call("user.my", {{"pid", client.platformId}});
    ASSERT_EQ(my.ErrorCode(), 0) << my.body;

    // 400 experience: 80 reach level 2, 240 more level 3, 80 are left.
    const json::Value& user = my.Response()["user"];
    EXPECT_EQ(user["level"], 3);
    EXPECT_EQ(user["xp"], 80);
    // Each level's own drop: 10 and 15 diamonds, 200 and 300 coins.
    EXPECT_EQ(user["currency"]["currency1"], 10 + 10 + 15);
    EXPECT_EQ(user["currency"]["currency2"], 500 + 200 + 300);

    std::vector<std::int64_t> levels;
    bool granted = false;
    for (const auto& event : my.Response()["events"]) {
        EXPECT_EQ(event["status"], 1) << event;
        if (event["type"] == kUserLevelUp) {
            levels.push_back(event["level"].get<std::int64_t>());
            EXPECT_FALSE(event["drop"].empty()) << event;
        }
        if (event["id"] == std::to_string(client.userId) + "-xp") {
            ASSERT_EQ(event["drop"].size(), 1u) << event;
            EXPECT_EQ(event["drop"][0]["userXp"], 400) << event;
            granted = true;
        }
    }
    EXPECT_TRUE(granted) << my.Response()["events"];
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<std::int64_t>{2, 3})) << my.Response()["events"];
    fs::remove_all(folder);
}

// A level-up event says the player's level rose: the new player of the shipped fixtures, whose
// waiting events welcome it with a level-up, is at the level that event announces.
TEST(StartEventsTest, TheWelcomeLevelUpLeavesThePlayerAtItsLevel) {
    const Fixtures fixtures = Fixtures::Load(KESTRUNE_SOURCE_DATA_DIR);
    std::int64_t announced = 0;
    for (const auto& event : fixtures.events) {
        if (event.value("type", 0) == kUserLevelUp)
            announced = std::max(announced, event.value("level", std::int64_t{0}));
    }
    ASSERT_GT(announced, 1);
    DevServerProcess server;
    DevServerClient client(server);
    client.Register();
    const auto my = client.Call("user.my", {{"pid", client.platformId}});
    ASSERT_EQ(my.ErrorCode(), 0) << my.body;
    EXPECT_EQ(my.Response()["user"]["level"], announced);
    EXPECT_EQ(my.Response()["user"]["xp"], 0);
}

// A level-up among the shipped fixtures names a level the client can show: the level and the one
// before it are in the game library.
TEST(StartEventsTest, TheFixturesLevelUpsNameLevelsOfTheLibrary) {
    const Fixtures fixtures = Fixtures::Load(KESTRUNE_SOURCE_DATA_DIR);
    std::set<std::int64_t> levels;
    for (const auto& level : fixtures.mainLibrary.at("userLevel"))
        levels.insert(level.at("id").get<std::int64_t>());
    for (const auto& event : fixtures.events) {
        if (event.value("type", 0) != kUserLevelUp) continue;
        const auto level = event.value("level", std::int64_t{0});
        EXPECT_TRUE(levels.contains(level) && levels.contains(level - 1)) << event;
    }
}

}  // namespace
}  // namespace kestrune::devserver::testing
