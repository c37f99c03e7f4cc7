// The real client process against the real development server process: a library that asks for
// a rating at every level-up. A returning player's level-up at the session's start, once its
// chest has closed, brings the rate-us window of the library's record; each way out of it ends
// the window with the player's answer in the uploaded local record, and the session goes on.

#include "SessionTest.h"

#include "PlayerStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kestrune::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int BetWinner = 8;
constexpr const char* StoreLink = "https://ravelmoor.invalid/store";
constexpr const char* SupportLink = "https://ravelmoor.invalid/support";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RateUsTest : public SessionTest {
protected:
    // The returning player's bet win while away dropped the experience of level 2; the served
    // library asks at every level-up with one record of `windowType`.
    void UseRateUsLibrary(const std::string& windowType) {
        // The data folder is copied before the fixtures change, so the library is written there.
        const fs::path streaming = folder / "devserver-data" / "StreamingAssets";
        UseServerFixtures([&](json::Value& fixtures) {
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array({LevelTwoExperience()});
            json::Value library = json::Parse(ReadFile(streaming / "Library_en.txt"));
            library["control"]["client"]["rateUs"] = {{"revoteSupported", true},
                                                      {"interval", 3600},
                                                      {"sessionInterval", 1},
                                                      {"showsLimit", 2}};
            library["rateWindow"] = json::Value::array({RateWindow(windowType)});
            std::ofstream(streaming / "Library_rateus.txt", std::ios::binary)
                << json::Dump(library);
            for (auto& entry : fixtures["libraries"]) {
                entry["file"] = "StreamingAssets/Library_rateus.txt";
            }
        });
    }

    // A bet win while away that dropped the experience of level 2.
    static json::Value LevelTwoExperience() {
        return {{"id", "xp"},
                {"type", BetWinner},
                {"level", 0},
                {"cards", json::Value::array()},
                {"targetId", ""},
                {"winner", ""},
                {"grant", json::Value::array({{{"id", 5}, {"data", {{"userXp", 100}}}}})},
                {"progress", 0},
                {"battleType", ""},
                {"arenaId", 0},
                {"arenaQuestionIndex", 0}};
    }

    // One record asking at every level-up, its rewards a card; ratings go to the store page.
    static json::Value RateWindow(const std::string& windowType) {
        const json::Value card = {{"id", 201}, {"image", ""}, {"age", 0}};
        return {{"id", 1},
                {"windowType", windowType},
                {"drops", json::Value::array(
                              {{{"id", 1}, {"data", {{"cards", json::Value::array({card})}}}}})},
                {"showTargeting", json::Value::array()},
                {"showTrigger", json::Value::array({{{"triggerType", "levelUp"}, {"value", "1"}}})},
                {"goodRatingAction", "store"},
                {"badRatingAction", "store"},
                {"order", 1},
                {"goodRatingMinValue", 4},
                {"positiveLink", StoreLink},
                {"negativeLink", SupportLink}};
    }

    // The rate-us record of the local record the client uploaded last (null before any).
    json::Value UploadedRateUs() const {
        devserver::PlayerStore store(server->state() / "players.db");
        const auto uploaded = store.SyncData(1);
        if (!uploaded) return json::Value();
        const json::Value data = json::Parse(uploaded->second);
        const auto rateUs = data.find("RateUs");
        return rateUs == data.end() ? json::Value() : *rateUs;
    }
};

// A level's chest (two rewards) opened, revealed and its summary closed.
constexpr const char* OpenAndCloseTheChest = R"(
wait-active App/Canvas/ChestReward 10
click App/Canvas/ChestReward/ChestContent/ChestTapBtn 10
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
click App/Canvas/ChestReward/RewardContent/RewardTapBtn 10
wait-active App/Canvas/ChestReward/AllRewardsContent 10
wait 1
click App/Canvas/ChestReward/AllRewardsContent/ContentHider
)";

// From the start to the rate-us window over the collections: the offline reward, the level-up,
// its chest.
const std::string ToTheRateUsWindow = std::string(R"(
wait-active App/Canvas/OfflineReward 30
wait 1
click App/Canvas/OfflineReward/TapBtn
wait-active App/Canvas/LevelUp 10
wait 1
click App/Canvas/LevelUp/OkBtn
)") + OpenAndCloseTheChest;

struct WayOutCase {
    const char* name;
    const char* windowType;
    const char* window;
    // From the window on screen, past its show animation.
    const char* script;
    // The rating stored; 0 for a cancel.
    int rating;
};

class RateUsWayOutTest : public RateUsTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(RateUsWayOutTest, TheWindowShowsAndItsAnswerIsKept) {
    const WayOutCase& c = GetParam();
    UseRateUsLibrary(c.windowType);
    const auto run =
        RunClient(c.name, std::string(FirstRun) + ToTheRateUsWindow + "wait-active App/Canvas/" +
                              c.window + " 10\nwait 1\n" + c.script + "wait 3\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_FALSE(Shows(run.out, c.window)) << run.out;
    EXPECT_FALSE(Shows(run.out, "ChestReward")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Profile")) << "no tap went through to the HUD";
    // The session went on: the collections page is there and takes taps.
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
    const json::Value record = UploadedRateUs();
    ASSERT_TRUE(record.is_object()) << "the answer was uploaded with the local record";
    EXPECT_EQ(record["Rating"], c.rating);
    EXPECT_GT(record["LastShowStamp"].get<std::int64_t>(), 0);
    EXPECT_EQ(record["CompletedBuildVersion"].get<std::string>().empty(), c.rating == 0);

    // Asked once: the next start opens on the collections without the window, the answer kept.
    const auto again = RunClient(std::string(c.name) + "-again", R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 3
)");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(Shows(again.out, c.window)) << again.out;
    EXPECT_EQ(UploadedRateUs()["Rating"], c.rating);
}

INSTANTIATE_TEST_SUITE_P(
    Session, RateUsWayOutTest,
    ::testing::Values(WayOutCase{"FiveStars", "stars", "RateUs3",
                                 "click App/Canvas/RateUs3/Panel/Stars/Star5\n", 5},
                      WayOutCase{"TwoStars", "stars", "RateUs3",
                                 "click App/Canvas/RateUs3/Panel/Stars/Star2\n", 2},
                      WayOutCase{"StarsCloseButton", "stars", "RateUs3",
                                 "click App/Canvas/RateUs3/Panel/CloseBtn\n", 0},
                      WayOutCase{"StarsBackKey", "stars", "RateUs3", "key Escape\n", 0},
                      // The profile button lies outside the panel, under the dim layer.
                      WayOutCase{"StarsDimLayer", "stars", "RateUs3",
                                 "click App/Canvas/GameParent/Game/ProfilePanel/Button\n", 0},
                      WayOutCase{"Like", "thumbsUp", "RateUs4",
                                 "click App/Canvas/RateUs4/Panel/RateBtn\n", 5},
                      WayOutCase{"Feedback", "thumbsUp", "RateUs4",
                                 "click App/Canvas/RateUs4/Panel/FeedbackBtn\n", 1},
                      WayOutCase{"LikeBackKey", "thumbsUp", "RateUs4", "key Escape\n", 0},
                      WayOutCase{"LikeCloseButton", "thumbsUp", "RateUs4",
                                 "click App/Canvas/RateUs4/Panel/CloseBtn\n", 0},
                      WayOutCase{"LikeDimLayer", "thumbsUp", "RateUs4",
                                 "click App/Canvas/GameParent/Game/ProfilePanel/Button\n", 0}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) { return info.param.name; });

// The shipped library's rate-us records ask from level 3 on: the same level-up brings none.
TEST_F(RateUsTest, NoWindowWithTheShippedLibrary) {
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array({LevelTwoExperience()});
    });
    const auto run = RunClient("shipped", std::string(FirstRun) + ToTheRateUsWindow + "wait 3\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_FALSE(Shows(run.out, "RateUs3")) << run.out;
    EXPECT_FALSE(Shows(run.out, "RateUs4")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
}

}  // namespace
}  // namespace kestrune::e2e
