// The real client process against the real development server process, from the events the
// server raised while the player was away: the notification banners and the bet result window
// they open, the share of a battle from that window (the share picture in "Share.png", the share
// reward on the server). Driven by input scripts, checked through the UI dump at quit, the
// client's log, the server's request log and its player records.

#include "EventFixtures.h"
#include "SessionTest.h"
#include "support/DevServerData.h"

#include "PlayerStore.h"
#include "methods/MethodSupport.h"

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* Game = "App/Canvas/GameParent/Game/";
constexpr const char* Panel = "App/Canvas/GameParent/Game/NotificationPanel";
constexpr const char* BetResult = "App/Canvas/BetWResult";

// The first start of a new player into the game; the local record (with the age given) goes
// up within a second of the change.
const std::string FirstRunAndUpload = std::string(SessionTest::FirstRun) + "wait 3\n";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump's line of the object at `path` (from "App/Canvas/" on), or none.
std::string FullLineOf(const std::string& dump, const std::string& path) {
    const std::string root = "App/Canvas/";
    return SessionTest::LineOf(dump, path.substr(root.size()));
}

bool IsActive(const std::string& dump, const std::string& path) {
    return FullLineOf(dump, path).find("[active") != std::string::npos;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The events the server keeps for the new player: a battle its card won (arena 1, the Iron Ring),
// then a bet it won. The first player the server makes has the user id 1, and its first card
// the id "1-1".
json::Value FinishedBattleAndBet() {
    json::Value battle = {
        {"id", "battle"},
        {"type", 3},
        {"cards", json::Value::array({EventCard("1-1", 1, "Squire", 19, "cards/left.png"),
                                      EventCard("theirs", 2, "Brute", 31, "cards/right.png")})},
        {"targetId", "battle-7"},
        {"winner", "1-1"},
        {"bets", json::Value::array({17, 4})},
        {"grant", json::Value::array({json::Value{{"id", 1}, {"data", {{"currency1", 30}}}},
                                      json::Value{{"id", 3}, {"data", {{"energy", 2}}}}})},
        {"progress", 0},
        {"battleType", "user"},
        {"arenaId", 1},
        {"arenaQuestionIndex", 0}};
    json::Value bet = {
        {"id", "bet"},
        {"type", 8},
        {"cards", json::Value::array({EventCard("fav", 3, "Oracle", 44, "cards/left.png"),
                                      EventCard("loser", 4, "Golem", 52, "cards/right.png")})},
        {"targetId", "battle-8"},
        {"winner", "fav"},
        {"bets", json::Value::array({3, 9})},
        {"grant", json::Value::array({json::Value{{"id", 2}, {"data", {{"currency2", 5}}}}})},
        {"progress", 0},
        {"battleType", ""},
        {"arenaId", 2},
        {"arenaQuestionIndex", 0}};
    return json::Value::array({battle, bet});
}

class BannersAndShareTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerData();
    }

    // Restarts the server on a copy of its data whose new player comes without events or waiting
    // rewards (their windows would cover the banners at session start), and whose static files
    // carry the two card pictures (a red left card, a blue right one).
    void UseServerData() {
        const fs::path data =
            testsupport::DevServerData::Copy(folder / "devserver-data", [](json::Value& fixtures) {
                WithFinishedTutorial(fixtures);
                fixtures["events"] = json::Value::array();
                fixtures["rewards"] = json::Value::array();
            });
        const fs::path cards = data / "devserver" / "static" / "cards";
        fs::create_directories(cards);
        const fs::path pictures = fs::path(KESTRUNE_TEST_DATA_DIR) / "e2e";
        fs::copy_file(pictures / "card-red.png", cards / "left.png");
        fs::copy_file(pictures / "card-blue.png", cards / "right.png");
        server->Restart({"--data", data.string(), "--reset"});
    }

    // The events the server raised while the first player was away: stored as new, their drops
    // granted, as the server makes them.
    void RaiseEvents(const json::Value& events) { e2e::RaiseEvents(server->state(), events); }

    // A new player past the consent windows, then the server's events for it. The news shown
    // once on entering the game counts as seen, so that its window does not cover the banners.
    void RegisterWith(const json::Value& events) {
        const auto first = RunClient("first", FirstRunAndUpload);
        ASSERT_EQ(first.status, 0) << first.err;
        devserver::PlayerStore(server->state() / "players.db").ViewNews(1, 1, 0);
        RaiseEvents(events);
    }

    fs::path persistent() const { return folder / "persistent"; }
};

// The returning player's session: the rewards of the events gathered while away come first
// (taken), then the first banner, which it taps.
constexpr const char* ToTheFirstResult = R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait-active App/Canvas/OfflineReward 10
wait 1
click App/Canvas/OfflineReward/TapBtn
# past the window's hide animation and its dim layer
wait 1
wait-active App/Canvas/GameParent/Game/NotificationPanel 30
click App/Canvas/GameParent/Game/NotificationPanel
wait-active App/Canvas/BetWResult 10
# past the window's show animation
wait 1
)";

std::string Text(const std::string& dump, const std::string& path) {
    const std::string line = FullLineOf(dump, path);
    const std::size_t quote = line.find(" \"");
    if (quote == std::string::npos || line.back() != '"') return "<no text at " + path + ">";
    return line.substr(quote + 2, line.size() - quote - 3);
}

// The counts of the result window's reward views, in their order.
std::vector<std::string> RewardCounts(const std::string& dump) {
    std::vector<std::string> counts;
    const std::string prefix = std::string(BetResult) + "/Rewards/Lines/";
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0 || line.find("/Count [active] \"") == std::string::npos)
            continue;
        const std::size_t quote = line.find(" \"");
        counts.push_back(line.substr(quote + 2, line.size() - quote - 3));
    }
    return counts;
}

// The events' banners follow one another at session start, each for its time; a tap on a
// battle's banner opens its result and a tap on the bet's banner the bet's result.
TEST_F(BannersAndShareTest, BannersFollowOneAnotherAndOpenTheirResults) {
    ASSERT_NO_FATAL_FAILURE(RegisterWith(FinishedBattleAndBet()));
    const auto run = RunClient("banners", std::string(ToTheFirstResult) + R"(
click App/Canvas/BetWResult/CloseBtn
# the battle's banner runs out, the bet's banner follows
wait 6
click App/Canvas/GameParent/Game/NotificationPanel
wait-active App/Canvas/BetWResult 10
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Occurrences(run.err, "UiFactory.LoadAssetAsync BetWResult"), 2u) << run.err;
    const std::string panel = std::string(Panel) + "/Strip/";
    EXPECT_EQ(Text(run.out, panel + "Description"), "Your bet won!");
    EXPECT_EQ(Text(run.out, panel + "Subdescription"), "See the result");
    // The bet's result: the winner (the bet's card) on the left with the larger count.
    const std::string window = std::string(BetResult) + "/";
    EXPECT_EQ(Text(run.out, window + "Title"), "Your bet won!");
    EXPECT_EQ(Text(run.out, window + "Arena/Title"), "Mirror Hall");
    EXPECT_EQ(Text(run.out, window + "LeftItem/Age"), "Age 44");
    EXPECT_EQ(Text(run.out, window + "LeftItem/Likes/Count"), "9");
    EXPECT_EQ(Text(run.out, window + "RightItem/Age"), "Age 52");
    EXPECT_EQ(Text(run.out, window + "RightItem/Likes/Count"), "3");
    EXPECT_EQ(RewardCounts(run.out), std::vector<std::string>{"5"});
}

// A battle the player's card won: the card on the left with the larger count, the opponent on
// the right, the event's rewards, the arena's title, and the share button with its reward.
TEST_F(BannersAndShareTest, TheBattlesResultShowsBothCardsTheVotesTheRewardsAndTheArena) {
    ASSERT_NO_FATAL_FAILURE(RegisterWith(FinishedBattleAndBet()));
    const auto run = RunClient("battle", ToTheFirstResult);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string panel = std::string(Panel) + "/Strip/";
    EXPECT_EQ(Text(run.out, panel + "Description"), "Squire won the battle!");
    EXPECT_EQ(Text(run.out, panel + "Subdescription"), "Collect your reward");
    const std::string window = std::string(BetResult) + "/";
    EXPECT_EQ(Text(run.out, window + "Title"), "Victory!");
    EXPECT_EQ(Text(run.out, window + "Arena/Title"), "Iron Ring");
    EXPECT_EQ(Text(run.out, window + "LeftItem/Age"), "Age 19");
    EXPECT_EQ(Text(run.out, window + "LeftItem/Likes/Count"), "17");
    EXPECT_EQ(Text(run.out, window + "RightItem/Age"), "Age 31");
    EXPECT_EQ(Text(run.out, window + "RightItem/Likes/Count"), "4");
    EXPECT_EQ(Text(run.out, window + "Rewards/Title"), "Rewards");
    EXPECT_EQ(RewardCounts(run.out), (std::vector<std::string>{"30", "2"}));
    EXPECT_EQ(Text(run.out, window + "ShareBtn/Graphic/UiDrop/Count"), "+200");
}

// Each way out of the result window: its close button, the back key, a tap on the dim layer
// (below the window, over the HUD's bottom bar). The game goes on under it.
struct WayOut {
    const char* name;
    const char* action;
};

class ResultWayOutTest : public BannersAndShareTest,
                         public ::testing::WithParamInterface<WayOut> {};

TEST_P(ResultWayOutTest, LeavesTheResultWindow) {
    ASSERT_NO_FATAL_FAILURE(RegisterWith(FinishedBattleAndBet()));
    const auto run = RunClient(GetParam().name,
                               std::string(ToTheFirstResult) + GetParam().action + "\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(IsActive(run.out, BetResult)) << run.out;
    EXPECT_FALSE(IsActive(run.out, "App/Canvas/Profile")) << run.out;
    EXPECT_FALSE(IsActive(run.out, "App/Canvas/GameExit")) << run.out;
    EXPECT_TRUE(IsActive(run.out, std::string(Game) + "Collections")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Banners, ResultWayOutTest,
    ::testing::Values(WayOut{"CloseButton", "click App/Canvas/BetWResult/CloseBtn"},
                      WayOut{"BackKey", "key Escape"},
                      WayOut{"DimLayer", "click App/Canvas/GameParent/Game/BottomPanel"}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

// The share picture as the client wrote it, or an empty texture.
std::unique_ptr<engine::Texture2D> SharePicture(const fs::path& file) {
    auto picture = std::make_unique<engine::Texture2D>(0, 0);
    const std::string bytes = ReadFile(file);
    if (!bytes.empty()) picture->LoadImage(bytes);
    return picture;
}

bool Near(const engine::Color& actual, int r, int g, int b) {
    const auto close = [](float channel, int expected) {
        return std::abs(channel * 255.0f - static_cast<float>(expected)) <= 3.0f;
    };
    return close(actual.r, r) && close(actual.g, g) && close(actual.b, b);
}

std::string Describe(const engine::Color& color) {
    const auto channel = [](float value) {
        return std::to_string(static_cast<int>(value * 255.0f + 0.5f));
    };
    return "(" + channel(color.r) + ", " + channel(color.g) + ", " + channel(color.b) + ")";
}

// Sharing the battle from its result window, with what the player does in the system share
// sheet: picks an app (the share is rewarded once for the battle, within the day's limit),
// cancels (no reward), or leaves the sheet open (the loader stays with the reward it offers).
struct ShareCase {
    const char* name;
    // The app the player picks; null: the sheet stays open.
    const char* target;
};

class ShareFromResultTest : public BannersAndShareTest,
                            public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareFromResultTest, ComposesThePictureAndRewardsAPickedApp) {
    const ShareCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(RegisterWith(FinishedBattleAndBet()));
    const std::int64_t coinsBefore = StoredPlayer()["currency"]["currency2"].get<std::int64_t>();
    const bool picked = c.target != nullptr && std::string(c.target).size() > 0;
    std::string script = std::string(ToTheFirstResult) + R"(
click App/Canvas/BetWResult/ShareBtn
# the pictures load, the share starts half a second later, the sheet answers at once
wait 3
)";
    // The same battle shared again earns nothing more.
    if (picked) script += "click App/Canvas/BetWResult/ShareBtn\nwait 3\n";
    std::vector<std::string> extra;
    if (c.target != nullptr) extra = {"--share-target", c.target};
    const auto run = RunClient(c.name, script, extra);
    ASSERT_EQ(run.status, 0) << run.err;

    // The share picture: the share layout's background, the left card (red) and the right
    // card (blue), each fitted into its 480 x 720 frame at 260 units left and right of the
    // centre and 40 below it, on a 1062 x 1416 picture (rows from the bottom).
    const auto picture = SharePicture(persistent() / "Share.png");
    ASSERT_EQ(picture->width(), 1062);
    ASSERT_EQ(picture->height(), 1416);
    const int middle = 1416 / 2 - 40;
    const struct {
        const char* what;
        int x, y, r, g, b;
    } points[] = {
        {"background", 10, 10, 20, 15, 36},
        {"left card", 531 - 260, middle, 224, 32, 32},
        {"left card's top", 531 - 260, middle + 300, 224, 32, 32},
        {"right card", 531 + 260, middle, 32, 64, 224},
        {"right card's bottom", 531 + 260, middle - 300, 32, 64, 224},
        {"between the cards", 531, middle, 20, 15, 36},
        // The pictures keep their shape: the top of the frame is left to the background.
        {"above the left card", 531 - 260, middle + 340, 20, 15, 36},
    };
    for (const auto& point : points) {
        const engine::Color color = picture->GetPixel(point.x, point.y);
        EXPECT_TRUE(Near(color, point.r, point.g, point.b))
            << point.what << ": " << Describe(color);
    }

    const auto rewards = Requests("user.hackDrops");
    const std::int64_t coins = StoredPlayer()["currency"]["currency2"].get<std::int64_t>();
    const std::string button = std::string(BetResult) + "/ShareBtn/Graphic/UiDrop";
    const std::string loader = "App/Canvas/ShareLoader";
    if (picked) {
        EXPECT_EQ(Requests("questWeek.share").size(), 2u);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(json::Dump(rewards[0]["args"][0]), R"(["id","10"])");
        EXPECT_EQ(coins, coinsBefore + 200);
        // The battle's share reward is used: the button offers none any more.
        EXPECT_FALSE(IsActive(run.out, button)) << run.out;
        EXPECT_FALSE(IsActive(run.out, loader)) << run.out;
    } else {
        EXPECT_TRUE(Requests("questWeek.share").empty());
        EXPECT_TRUE(rewards.empty());
        EXPECT_EQ(coins, coinsBefore);
        EXPECT_EQ(Text(run.out, button + "/Count"), "+200");
        EXPECT_EQ(IsActive(run.out, loader), c.target == nullptr) << run.out;
    }
    if (c.target == nullptr) {
        // The loader shows the picture and the reward while the sheet is open.
        EXPECT_EQ(Text(run.out, loader + "/Title"), "Loading");
        EXPECT_EQ(Text(run.out, loader + "/UiDrop/Count"), "+200");
    }
}

INSTANTIATE_TEST_SUITE_P(Share, ShareFromResultTest,
                         ::testing::Values(ShareCase{"Picked", "com.example.messenger"},
                                           ShareCase{"Cancelled", ""},
                                           ShareCase{"SheetOpen", nullptr}),
                         [](const ::testing::TestParamInfo<ShareCase>& info) {
                             return info.param.name;
                         });

// Three results shared one after another: the day's two share rewards go to the first two,
// and the third result offers none and earns none.
TEST_F(BannersAndShareTest, SharesAreRewardedWithinTheDaysLimit) {
    json::Value events = FinishedBattleAndBet();
    json::Value lost = events[0];
    lost["id"] = "lost";
    lost["targetId"] = "battle-9";
    lost["winner"] = "theirs";
    lost["grant"] = json::Value::array();
    events.push_back(lost);
    ASSERT_NO_FATAL_FAILURE(RegisterWith(events));
    const std::int64_t coinsBefore = StoredPlayer()["currency"]["currency2"].get<std::int64_t>();
    // Each result is shared (the loader stays a second after the sheet returns, then fades)
    // and closed while its banner is up; the next banner follows after the first one's five
    // seconds and a half second's pause.
    const std::string shareAndClose = R"(
click App/Canvas/BetWResult/ShareBtn
wait 3
click App/Canvas/BetWResult/CloseBtn
wait 2
click App/Canvas/GameParent/Game/NotificationPanel
wait-active App/Canvas/BetWResult 10
wait 1
)";
    const auto run = RunClient("limit",
                               std::string(ToTheFirstResult) + shareAndClose + shareAndClose +
                                   "click App/Canvas/BetWResult/ShareBtn\nwait 2\n",
                               {"--share-target", "com.example.messenger"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each result was closed and the next one opened from its own banner.
    EXPECT_EQ(Occurrences(run.err, "UiFactory.LoadAssetAsync BetWResult"), 3u) << run.err;
    EXPECT_EQ(Text(run.out, std::string(BetResult) + "/Title"), "Defeat");
    EXPECT_EQ(Requests("questWeek.share").size(), 3u);
    EXPECT_EQ(Requests("user.hackDrops").size(), 2u);
    EXPECT_EQ(StoredPlayer()["currency"]["currency2"].get<std::int64_t>(), coinsBefore + 400);
    EXPECT_FALSE(IsActive(run.out, std::string(BetResult) + "/ShareBtn/Graphic/UiDrop")) << run.out;
}

}  // namespace
}  // namespace kestrune::e2e
