// The real client process against the real development server process: the developer overlay
// lies over the game for an administrator only, its ring opens from its button, and its widgets
// open from the ring and close again.

#include "ClientLog.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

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

// The heap widget stays open beside the ring: the ring's other buttons still take their taps.
TEST_F(DebugOverlayTest, TheHeapWidgetLeavesTheRingsOtherButtonsTheirTaps) {
    UsePlayersOfType("Admin");
    const std::string overlay = std::string(Overlay) + "/";
    const auto run = RunClient(
        "admin", std::string(FirstRun) + "wait 2\nclick " + overlay + "OpenBtn\nwait 1\nclick " +
                     overlay + "Root/Utils\nwait 0.5\nclick " + overlay +
                     "Root/Heap\nwait-active " + overlay + "Widgets/HeapWidget_hud 5\nclick " +
                     overlay + "Root/Fps\nwait-active " + overlay + "Widgets/FpsWidget_hud 5\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_TRUE(ShowsAt(run.out, overlay + "Widgets/HeapWidget_hud")) << run.out;
}

// A widget of the overlay's ring: the group buttons that lead to it from the top of the ring,
// its own button, the widget it shows and the widget's own way out below it.
struct WidgetCase {
    std::vector<std::string> groups;
    std::string node;
    std::string widget;
    std::string close;
};

const std::vector<WidgetCase>& Widgets() {
    static const std::vector<WidgetCase> cases = {
        {{"Hacks"}, "Drops", "DropsWidget", "CloseBtn"},
        {{"Hacks"}, "TimeHack", "TimeHackWidget", "CancelBtn"},
        {{"Hacks", "Dungeon"}, "DungeonsClear", "DungeonClearWidget", "CloseBtn"},
        {{"Hacks", "Dungeon"}, "DungeonsBossClear", "DungeonBossClearWidget", "CloseBtn"},
        {{"Hacks", "Dungeon"}, "DungeonsProgress", "DungeonProgressWidget", "CloseBtn"},
        {{"Hacks", "Dungeon"}, "DungeonsWinLose", "DungeonWinLoseWidget", "CloseBtn"},
        {{"Hacks", "QuestWeek"}, "QuestWeekCompleteDay", "QuestWeekCompleteDayWidget", "CloseBtn"},
        {{"Hacks", "QuestWeek"},
         "QuestWeekCompleteQuests",
         "QuestWeekCompleteQuestsWidget",
         "CloseBtn"},
        {{"Hacks", "QuestWeek"}, "QuestWeekUnlockDay", "QuestWeekUnlockDayWidget", "CloseBtn"},
        {{"Tools", "IAP"}, "IAPTestMode", "IAPTestModeWidget", "CloseBtn"},
        {{"Tools", "IAP"}, "IAPConfirmPurchase", "IAPConfirmPurchaseWidget", "CloseBtn"},
        {{"Tools"}, "Net", "NetConnectionWidget", "CloseBtn"},
        {{"Tools"}, "Library", "LibraryWidget", "CancelBtn"},
        {{"Tools"}, "Parallax", "ParallaxWidget", "CloseBtn"},
        {{"Tools"}, "ClearData", "ClearDataWidget", "CancelBtn"},
        {{"Utils"}, "AppStats", "AppStatsWidget", "CloseBtn"},
        {{}, "RemoteDebug", "RemoteDebugWidget", "Full/CancelBtn"},
    };
    return cases;
}

// Each widget opens from its ring button and goes away by its own way out, in a session of
// its own (a widget's close button also closes the ring).
class DebugWidgetTest : public DebugOverlayTest,
                        public ::testing::WithParamInterface<WidgetCase> {};

TEST_P(DebugWidgetTest, OpensFromItsRingButtonAndCloses) {
    const WidgetCase& c = GetParam();
    UsePlayersOfType("Admin");
    const std::string overlay = std::string(Overlay) + "/";
    const std::string widget = overlay + "Widgets/" + c.widget + "_hud";
    std::string script = std::string(FirstRun) + "wait 2\nclick " + overlay + "OpenBtn\nwait 1\n";
    for (const std::string& group : c.groups)
        script += "click " + overlay + "Root/" + group + "\nwait 0.5\n";
    script += "click " + overlay + "Root/" + c.node + "\nwait-active " + widget + " 5\n";
    script += "click " + widget + "/" + c.close + "\nwait 0.5\n";
    const auto run = RunClient("admin", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_FALSE(ShowsAt(run.out, widget)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Overlay, DebugWidgetTest, ::testing::ValuesIn(Widgets()),
                         [](const ::testing::TestParamInfo<WidgetCase>& info) {
                             return info.param.widget;
                         });

}  // namespace
}  // namespace kestrune::e2e
