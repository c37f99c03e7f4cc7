#pragma once

#include "ClientProcess.h"
#include "support/DevServerProcess.h"

#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kestrune::e2e {

// A test of the real client process in a session against the real development server process:
// a fresh folder and server per test, input scripts, the UI dump at quit, the server's record
// and its request log.
class SessionTest : public ::testing::Test {
public:
    // The input scripts' prologues. The two consent windows of a first start.
    static const char* const Consent;
    // The first start of a new player, through the two consent windows into the game.
    static const char* const FirstRun;
    // After the consent windows of a player without a tutorial record: the tutorial's first card
    // and its first modification chosen, the first mutation sped up, revealed and applied.
    static const char* const FirstMutation;

    // The dump's line of the object at `path` below "App/Canvas/", or none.
    static std::string LineOf(const std::string& dump, const std::string& path);
    // Whether the object at `path` below "App/Canvas/" is active in the hierarchy.
    static bool Shows(const std::string& dump, const std::string& path);
    // The text the dump shows at `path` below "App/Canvas/" (empty when none).
    static std::string TextOf(const std::string& dump, const std::string& path);
    // The amount a HUD counter ("Currency1Panel", "Currency2Panel", "EnergyPanel") shows.
    static std::string Counter(const std::string& dump, const std::string& panel);

protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the client on `script` (an input script's text) with the fixed seed and the UI dump;
    // a run longer than `limitSeconds` counts as hung.
    ClientProcess::Result RunClient(const std::string& name, const std::string& script,
                                    std::vector<std::string> extra = {},
                                    double limitSeconds = 90.0);
    // The arguments RunClient gives the client, for a run started another way.
    std::vector<std::string> ClientArgs(const std::string& name, const std::string& script) const;

    // Restarts the server, its players forgotten, on a copy of its data whose fixtures `change`
    // altered.
    void UseServerFixtures(const std::function<void(json::Value&)>& change);
    // Gives the server's new player a local record with a finished tutorial, so that sessions
    // open straight into the game as a returning player's do (every server these tests start
    // has it).
    static void WithFinishedTutorial(json::Value& fixtures);
    // A new player with nothing waiting: no administrator reward and no events, so that the
    // session opens with no reward window over it.
    void UseServerFixturesWithNothingWaiting();

    // Runs `action` on another thread once the server has logged `method` more than `seen`
    // times (while the client runs); joined by the returned guard.
    std::jthread When(std::string method, std::function<void()> action, std::size_t seen = 0);

    // Calls `method` on the server as its first player, through a session of the test's own
    // (the server's cheats: "user.hackDrops", "user.timehack"); whether the call succeeded.
    bool CallAsPlayer(const std::string& method,
                      std::vector<std::pair<std::string, std::string>> args) const;

    // The server's own record of the first player it made (null before there is one).
    json::Value StoredPlayer() const;
    // The answers of `method` in the request log, in order.
    std::vector<json::Value> Requests(const std::string& method) const;
    std::size_t Count(const std::string& method) const { return Requests(method).size(); }

    std::filesystem::path folder;
    std::filesystem::path secrets;
    std::unique_ptr<testsupport::DevServerProcess> server;

private:
    std::filesystem::path Script(const std::string& name, const std::string& text) const;
};

// The value of `key` among the arguments of a logged request (one of `Requests`), or empty.
inline std::string RequestArg(const json::Value& request, const std::string& key) {
    for (const auto& pair : request["args"]) {
        if (pair[0] == key) return pair[1].get<std::string>();
    }
    return {};
}

}  // namespace kestrune::e2e
