// The real client process against the real development server process: the developer overlay
// lies over the game for an administrator only, and its ring opens from its button.

#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* Overlay = "App/DebugCanvas/DebugHUD";
// A debug build (the client is built as this binary is) keeps the overlay on for every player.
#ifdef NDEBUG
constexpr bool DebugBuild = false;
#else
constexpr bool DebugBuild = true;
#endif

// The dump's line of the object at `path` (from the scene root), or none.
std::string LineAt(const std::string& dump, const std::string& path) {
    const std::string start = "\n" + path + " [";
    const std::size_t at = dump.find(start);
    if (at == std::string::npos) return {};
    return dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
}

bool ShowsAt(const std::string& dump, const std::string& path) {
    return LineAt(dump, path).find("[active") != std::string::npos;
}

class DebugOverlayTest : public SessionTest {
protected:
    void UsePlayersOfType(const std::string& type) {
        UseServerFixtures([type](json::Value& fixtures) {
            fixtures["newPlayer"]["type"] = type;
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
        });
    }
};

TEST_F(DebugOverlayTest, APlayerSeesNoOverlay) {
    UsePlayersOfType("User");
    const auto run = RunClient("user", std::string(FirstRun) + "wait 2\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(LineAt(run.out, Overlay).empty()) << "placed, switched off";
    EXPECT_EQ(ShowsAt(run.out, Overlay), DebugBuild);
}

TEST_F(DebugOverlayTest, AnAdministratorOpensTheOverlaysRing) {
    UsePlayersOfType("Admin");
    const auto run = RunClient("admin", std::string(FirstRun) + R"(
wait 2
click App/DebugCanvas/DebugHUD/OpenBtn
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(ShowsAt(run.out, Overlay)) << run.out;
    // The ring's buttons, one per top-level node.
    for (const char* node : {"Console", "RemoteDebug", "Utils", "Hacks", "Tools"}) {
        EXPECT_TRUE(ShowsAt(run.out, std::string(Overlay) + "/Root/" + node)) << node;
    }
}

}  // namespace
}  // namespace kestrune::e2e
