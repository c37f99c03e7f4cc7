// The real client process against the real development server process: start-up from the
// first scene to the game state, driven by input scripts, checked through the UI dump at quit,
// the exit status and the server's request log.

#include "ClientLog.h"
#include "SessionTest.h"

#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

// The first start of a new player into the game, and the upload of its local record (with the
// age given), which goes up within a second of the change.
const std::string FirstRunAndUpload = std::string(SessionTest::FirstRun) + "wait 3\n";

// The game state reached: the session's screen is up and the loading screen slid away.
bool InGame(const std::string& dump) {
    return SessionTest::Shows(dump, "GameParent/Game/Collections") &&
           SessionTest::LineOf(dump, "LoadingScreen").find("[inactive]") != std::string::npos;
}

// The dump's line of the object at `path` (from the game asset), or none.
std::string GameLineOf(const std::string& dump, const std::string& path) {
    return SessionTest::LineOf(dump, "GameParent/Game/" + path);
}

class BootTest : public SessionTest {
protected:
    // A later start on this device: straight into the game, past no consent window.
    void ExpectAStartStraightIntoTheGame() {
        const auto run = RunClient("again", R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 2
)");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(InGame(run.out)) << run.out;
        EXPECT_FALSE(Shows(run.out, "PrivacyPolicy")) << run.out;
        EXPECT_FALSE(Shows(run.out, "Welcome")) << run.out;
    }
};

TEST_F(BootTest, FirstRunPassesTheConsentWindowsIntoTheGame) {
    const auto run = RunClient("first", FirstRunAndUpload);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(InGame(run.out)) << run.out;
    for (const char* method : {"initV3", "sync.getData", "user.my", "sync.setData"})
        EXPECT_GE(Count(method), 1u) << method;
    EXPECT_NE(run.out.find("App/Canvas/LoadingScreen/Progressbar/Text [inactive] \"100%\""),
              std::string::npos)
        << run.out;
}

TEST_F(BootTest, ReturningPlayerGoesStraightToTheGame) {
    ASSERT_EQ(RunClient("first", FirstRunAndUpload).status, 0);
    ExpectAStartStraightIntoTheGame();
    EXPECT_GE(Count("authorize"), 1u);
}

// A first run that quits as soon as the game shows, before the timed upload: the quit sends
// the local record (the age given), so the next start asks for the age no more.
TEST_F(BootTest, AQuitRightAfterTheAgeGateUploadsTheRecordFirst) {
    const auto first = RunClient("first", FirstRun);
    ASSERT_EQ(first.status, 0) << first.err;
    // Quit as the session's screen comes up, under the loading screen as it slides away.
    ASSERT_TRUE(Shows(first.out, "GameParent/Game/Collections")) << first.out;
    EXPECT_GE(Count("sync.setData"), 1u);
    ExpectAStartStraightIntoTheGame();
}

// The quit's upload waits a few seconds at most for a server that does not answer it.
TEST_F(BootTest, AQuitDoesNotHangOnAnUploadTheServerHoldsBack) {
    server->SetFaults({{"sync.setData", "delay:600000"}});
    const auto run = RunClient("held", FirstRun);
    // A run that waited for the answer would be killed as hung (status -1).
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
}

// A quit from game code (the game-exit question) ends the client at once with status 0.
TEST_F(BootTest, GameExitQuestionQuitsWithStatusZero) {
    UseServerFixturesWithNothingWaiting();
    const auto run = RunClient("exit", std::string(FirstRunAndUpload) + R"(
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
    const bool retry = std::string(c.button) == "RefreshBtn";
    // Before a retry only the first answer is faulted, so that the retry finds the server well.
    server->SetFaults({{c.method, std::string(c.fault) + (retry ? "*1" : "")}});
    const std::string window = std::string("App/Canvas/") + c.window;
    std::string script = "wait-active " + window + " 60\nwait 1\nclick " + window + "/" +
                         c.button + "\n";
    script += retry ? FirstRunAndUpload : "wait 600\n";
    const auto run = RunClient(c.name, script);
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    // The failures are logged as request errors (the analytics' batches fail too while there is
    // no session), and nothing else is.
    EXPECT_TRUE(CleanLog(
        run.err, {"received error: RequestError", "request error: ", "Error parsing JSON"}));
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
        // The claim of the init answer's reward fails: init has not completed, so the retry
        // claims it again and start-up goes on.
        FailureCase{"CutTakeRewards", "takeRewards", "cut", "Disconnection(Clone)", "RefreshBtn"},
        FailureCase{"CodeTakeRewards", "takeRewards", "code:17", "Disconnection(Clone)",
                    "RefreshBtn"},
        // The server died; its window's button quits.
        FailureCase{"ServerDeath", "initV3", "http:500", "ServerDeath(Clone)", "ExitBtn"},
        // A fatal error: no request can leave the device again, so no retry is offered.
        FailureCase{"FatalInit", "initV3", "code:4", "ServerDeath(Clone)", "ExitBtn"},
        FailureCase{"FatalUserMy", "user.my", "code:4", "ServerDeath(Clone)", "ExitBtn"},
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
    const auto run = RunClient(c.name, FirstRunAndUpload);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(InGame(run.out)) << run.out;
    const json::Value stored = StoredPlayer();
    ASSERT_TRUE(stored.is_object());

    const auto count = [&](const std::string& panel) {
        return GameLineOf(run.out, panel + "/Button/Graphic/Count");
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
    EXPECT_NE(GameLineOf(run.out, "ProfilePanel/Button/Level")
                  .find(quoted(std::to_string(stored["level"].get<std::int64_t>()))),
              std::string::npos)
        << run.out;
    // The countdown runs only while the energy is below the maximum.
    const std::string timer = GameLineOf(run.out, "EnergyPanel/Button/Graphic/Timer/Time");
    if (c.energy >= 0) {
        EXPECT_NE(timer.find("[active] \""), std::string::npos) << timer;
        EXPECT_EQ(timer.find("[active] \"\""), std::string::npos) << timer;
    } else {
        EXPECT_NE(timer.find("[inactive]"), std::string::npos) << timer;
    }
    for (const char* button : {"ShopBtn", "BattleBtn", "EventsBtn", "AchievementBtn"}) {
        EXPECT_NE(GameLineOf(run.out, std::string("BottomPanel/Content/") + button)
                      .find("[active, interactable]"),
                  std::string::npos)
            << button;
    }
    EXPECT_NE(GameLineOf(run.out, "ProfilePanel").find("[active]"), std::string::npos) << run.out;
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
                                              : FirstRunAndUpload;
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
