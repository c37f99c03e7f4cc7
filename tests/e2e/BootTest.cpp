// The real client process against the real development server process: start-up from the
// first scene to the game state, driven by input scripts, checked through the UI dump at quit,
// the exit status and the server's request log.

#include "ClientProcess.h"
#include "support/DevServerData.h"
#include "support/DevServerProcess.h"

#include "PlayerStore.h"

#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace kestrune::e2e {
namespace {

namespace fs = std::filesystem;
using testsupport::DevServerProcess;

// The first start of a new player, through the two consent windows into the game.
constexpr const char* FirstRun = R"(
wait-active App/Canvas/PrivacyPolicy 60
# past the window's show animation
wait 1
click App/Canvas/PrivacyPolicy/ConfirmBtn
# the age gate: an age, then confirm
wait-active App/Canvas/Welcome 30
wait 1
drag App/Canvas/Welcome/Slider/HandleArea/Handle 800 0
click App/Canvas/Welcome/ConfirmBtn 30
wait-active App/Canvas/GameParent/Game/Collections 30
# the local record (with the age given) goes up within a second of the change
wait 3
)";

// The game state reached: the session's screen is up and the loading screen slid away.
bool InGame(const std::string& dump) {
    return dump.find("App/Canvas/GameParent/Game/Collections [active]") != std::string::npos &&
           dump.find("App/Canvas/LoadingScreen [inactive]") != std::string::npos;
}

bool Shows(const std::string& dump, const std::string& window) {
    return dump.find("App/Canvas/" + window + " [active]") != std::string::npos;
}

// The dump's line of the object at `path` (from the game asset), or none.
std::string LineOf(const std::string& dump, const std::string& path) {
    const std::string start = "App/Canvas/GameParent/Game/" + path + " [";
    const std::size_t at = dump.find(start);
    if (at == std::string::npos) return {};
    return dump.substr(at, dump.find('\n', at) - at);
}

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder =
            fs::temp_directory_path() / ("kestrune-e2e-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        server = std::make_unique<DevServerProcess>();
        // The client's secrets: the server's signing secret, the storage's key and salt, the
        // attribution key and the platform user's token.
        secrets = folder / "secrets.json";
        std::ofstream(secrets) << json::Dump(
            json::Value{{"serverKey", server->serverKey()},
                        {"prefsPassword", "00112233445566778899aabbccddeeff"},
                        {"prefsSalt", "0011223344556677"},
                        {"attributionDevKey", "e2e-attribution-key"},
                        {"ostrelleUserToken", "e2e-user-token-" + std::to_string(::getpid())}});
    }

    void TearDown() override {
        server.reset();
        if (!HasFailure()) fs::remove_all(folder);
    }

    fs::path Script(const std::string& name, const std::string& text) {
        const fs::path file = folder / (name + ".play");
        std::ofstream(file) << text;
        return file;
    }

    ClientProcess::Result RunClient(const std::string& name, const std::string& script,
                                    std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--data",
                                      KESTRUNE_STAGED_DATA_DIR,
                                      "--persistent",
                                      (folder / "persistent").string(),
                                      "--secrets",
                                      secrets.string(),
                                      "--server",
                                      server->host(),
                                      "--ca",
                                      server->caFile().string(),
                                      "--seed",
                                      "7",
                                      "--dump-ui",
                                      "--play",
                                      Script(name, script).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto result = ClientProcess::Run(args, folder / name);
        if (result.status == -1) ADD_FAILURE() << name << ": the client hung\n" << result.err;
        return result;
    }

    // Restarts the server on a copy of its data whose new-player fixtures `change` altered.
    void UseServerFixtures(const std::function<void(json::Value&)>& change) {
        const fs::path data = testsupport::DevServerData::Copy(folder / "devserver-data", change);
        server->Restart({"--data", data.string(), "--reset"});
    }

    // A new player with nothing waiting: no administrator reward and no events, so that the
    // session opens with no reward window over it.
    void UseServerFixturesWithNothingWaiting() {
        UseServerFixtures([](json::Value& fixtures) {
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
        });
    }

    // The server's own record of the first player it made.
    json::Value StoredPlayer() const {
        devserver::PlayerStore store(server->state() / "players.db");
        const auto player = store.FindByUserId(1);
        return player ? player->record : json::Value();
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& entry : server->LogEntries()) {
            if (entry.contains("method")) methods.push_back(entry["method"].get<std::string>());
        }
        return methods;
    }

    std::size_t Count(const std::string& method) const {
        const auto methods = Methods();
        return static_cast<std::size_t>(std::count(methods.begin(), methods.end(), method));
    }

    // Runs `action` on another thread once the server has logged `method` (while the client
    // runs); joined by the returned guard.
    std::jthread When(std::string method, std::function<void()> action) {
        return std::jthread(
            [this, method = std::move(method), action = std::move(action)](std::stop_token stop) {
                while (!stop.stop_requested()) {
                    if (Count(method) > 0) {
                        action();
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
    }

    fs::path folder;
    fs::path secrets;
    std::unique_ptr<DevServerProcess> server;
};

TEST_F(BootTest, FirstRunPassesTheConsentWindowsIntoTheGame) {
    const auto run = RunClient("first", FirstRun);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(InGame(run.out)) << run.out;
    for (const char* method : {"initV3", "sync.getData", "user.my", "sync.setData"})
        EXPECT_GE(Count(method), 1u) << method;
    EXPECT_NE(run.out.find("App/Canvas/LoadingScreen/Progressbar/Text [inactive] \"100%\""),
              std::string::npos)
        << run.out;
}

TEST_F(BootTest, ReturningPlayerGoesStraightToTheGame) {
    ASSERT_EQ(RunClient("first", FirstRun).status, 0);
    const auto run = RunClient("again", R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 2
)");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(InGame(run.out)) << run.out;
    EXPECT_FALSE(Shows(run.out, "PrivacyPolicy")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Welcome")) << run.out;
    EXPECT_GE(Count("authorize"), 1u);
}

// A quit from game code (the game-exit question) ends the client at once with status 0.
TEST_F(BootTest, GameExitQuestionQuitsWithStatusZero) {
    UseServerFixturesWithNothingWaiting();
    const auto run = RunClient("exit", std::string(FirstRun) + R"(
key Escape
wait-active App/Canvas/GameExit 10
wait 1
click App/Canvas/GameExit/CancelBtn
# never reached: the client has quit
wait 600
)");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(InGame(run.out)) << run.out;
}

// Start-up failures, each with the window it opens and the way out of it. Case: the faulted
// method, the fault, the window, and the button that leaves it (the client then quits, status
// 0) or "RefreshBtn" (the fault is cleared first; the start-up goes on into the game).
struct FailureCase {
    const char* name;
    const char* method;
    const char* fault;
    const char* window;
    const char* button;
};

class StartUpFailureTest : public BootTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartUpFailureTest, OpensItsWindowWithAWayOut) {
    const FailureCase& c = GetParam();
    server->SetFaults({{c.method, c.fault}});
    const bool retry = std::string(c.button) == "RefreshBtn";
    std::jthread clear;
    if (retry) clear = When(c.method, [this] { server->SetFaults({}); });
    const std::string window = std::string("App/Canvas/") + c.window;
    std::string script =
        "wait-active " + window + " 60\nwait 1\nclick " + window + "/" + c.button + "\n";
    script += retry ? FirstRun : "wait 600\n";
    const auto run = RunClient(c.name, script);
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    if (retry) {
        EXPECT_TRUE(InGame(run.out)) << run.out;
        EXPECT_GE(Count(c.method), 2u) << "the request went out again";
    } else {
        EXPECT_FALSE(InGame(run.out)) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boot, StartUpFailureTest,
    ::testing::Values(
        // The answer breaks off: a network error, the disconnection window resends.
        FailureCase{"CutInit", "initV3", "cut", "Disconnection(Clone)", "RefreshBtn"},
        // An unreadable answer, no network error: the same way out instead of a wait for ever.
        FailureCase{"MalformedInit", "initV3", "malformed", "Disconnection(Clone)", "RefreshBtn"},
        FailureCase{"MalformedUserMy", "user.my", "malformed", "Disconnection(Clone)",
                    "RefreshBtn"},
        // The server died; its window's button quits.
        FailureCase{"ServerDeath", "initV3", "http:500", "ServerDeath(Clone)", "ExitBtn"},
        // The session ended elsewhere; its window's button quits.
        FailureCase{"SessionError", "user.my", "code:6", "ServerDeath(Clone)", "ExitBtn"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The server down at start: the disconnection window stays up, its re-check finds nothing, and
// its exit button quits.
TEST_F(BootTest, ServerDownAtStartShowsTheDisconnectionWindow) {
    server->Stop();
    const auto run = RunClient("down", R"(
wait-active App/Canvas/Disconnection(Clone) 60
click App/Canvas/Disconnection(Clone)/RefreshBtn
wait 8
click App/Canvas/Disconnection(Clone)/ExitBtn
wait 600
)");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Shows(run.out, "Disconnection(Clone)") || run.out.empty() ||
                run.err.find("Disconnection(Clone) (") != std::string::npos)
        << run.err;
    EXPECT_FALSE(InGame(run.out)) << run.out;
}

// The HUD at session start shows the player's record as the server keeps it: both currencies,
// the energy with its countdown while it is below the maximum, the level, and the bottom
// navigation, unlocked (no tutorial step plays).
struct HudCase {
    const char* name;
    // The new player's energy; -1 keeps the fixtures' (full).
    int energy;
};

class HudAtSessionStartTest : public BootTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudAtSessionStartTest, ShowsThePlayersRecordFromTheServer) {
    const HudCase& c = GetParam();
    if (c.energy >= 0) {
        UseServerFixtures([&](json::Value& fixtures) {
            fixtures["newPlayer"]["energy"]["current"] = c.energy;
            fixtures["newPlayer"]["energy"]["lastUpdateStamp"] =
                std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
        });
    }
    const auto run = RunClient(c.name, FirstRun);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(InGame(run.out)) << run.out;
    const json::Value stored = StoredPlayer();
    ASSERT_TRUE(stored.is_object());

    const auto count = [&](const std::string& panel) {
        return LineOf(run.out, panel + "/Button/Graphic/Count");
    };
    const auto quoted = [](const std::string& text) { return "[active] \"" + text + "\""; };
    EXPECT_NE(
        count("Currency1Panel")
            .find(quoted(std::to_string(stored["currency"]["currency1"].get<std::int64_t>()))),
        std::string::npos)
        << count("Currency1Panel");
    EXPECT_NE(
        count("Currency2Panel")
            .find(quoted(std::to_string(stored["currency"]["currency2"].get<std::int64_t>()))),
        std::string::npos)
        << count("Currency2Panel");
    const std::string energy = std::to_string(stored["energy"]["current"].get<std::int64_t>());
    EXPECT_NE(count("EnergyPanel").find("[active] \"" + energy + "/"), std::string::npos)
        << count("EnergyPanel");
    EXPECT_NE(LineOf(run.out, "ProfilePanel/Button/Level")
                  .find(quoted(std::to_string(stored["level"].get<std::int64_t>()))),
              std::string::npos)
        << run.out;
    // The countdown runs only while the energy is below the maximum.
    const std::string timer = LineOf(run.out, "EnergyPanel/Button/Graphic/Timer/Time");
    if (c.energy >= 0) {
        EXPECT_NE(timer.find("[active] \""), std::string::npos) << timer;
        EXPECT_EQ(timer.find("[active] \"\""), std::string::npos) << timer;
    } else {
        EXPECT_NE(timer.find("[inactive]"), std::string::npos) << timer;
    }
    for (const char* button : {"ShopBtn", "BattleBtn", "EventsBtn", "AchievementBtn"}) {
        EXPECT_NE(LineOf(run.out, std::string("BottomPanel/Content/") + button)
                      .find("[active, interactable]"),
                  std::string::npos)
            << button;
    }
    EXPECT_NE(LineOf(run.out, "ProfilePanel").find("[active]"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Session, HudAtSessionStartTest,
                         ::testing::Values(HudCase{"FullEnergy", -1}, HudCase{"LowEnergy", 5}),
                         [](const ::testing::TestParamInfo<HudCase>& info) {
                             return info.param.name;
                         });

// The server's minimum game version against the one the device reports: an older client stops
// behind the update window, whose button leaves the game; the same version plays on.
struct VersionCase {
    const char* name;
    const char* gameVersion;
    bool updateNeeded;
};

class AppVersionTest : public BootTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(AppVersionTest, AnOlderClientIsSentToTheStore) {
    const VersionCase& c = GetParam();
    UseServerFixtures(
        [](json::Value& fixtures) { fixtures["initControl"]["appVersionV2"] = "0.2.0"; });
    const std::string script = c.updateNeeded ? R"(
wait-active App/Canvas/Alert 60
wait 1
click App/Canvas/Alert/Btn
# never reached: the client has quit
wait 600
)"
                                              : FirstRun;
    const auto run = RunClient(c.name, script, {"--game-version", c.gameVersion});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(InGame(run.out), !c.updateNeeded) << run.out;
    EXPECT_EQ(Count("user.my"), c.updateNeeded ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Session, AppVersionTest,
                         ::testing::Values(VersionCase{"Older", "0.1.9", true},
                                           VersionCase{"Same", "0.2.0", false},
                                           VersionCase{"Newer", "0.2.1", false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace kestrune::e2e
