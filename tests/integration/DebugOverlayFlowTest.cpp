/*
 * Loads the real debug overlay from its prefab sources and works it as a tester would, by tapping
 * ring nodes, typing into widgets and pressing their buttons. The fixture builds the overlay next
 * to a game session and opens it through the administrator hook. The tests then follow each cheat
 * from the widget to the request the server counted and back to the client's changed values.
 * Widgets close after a successful cheat, so a frame is run and the widget is looked up afresh
 * before the next one.
 */
#include "GameSessionFixture.h"

#include "core/logging/Debug.h"
#include "debug/HUDDelegate.h"
#include "debug/hud/HUDNode.h"
#include "debug/hud/HUDWidget.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "scopes/GameComponents.h"
#include "server/game/GameRequestController.h"
#include "server/requests/IAPTestModeWidget.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrune::integration {
namespace {

using debugging::HUDDelegate;
using debugging::HUDNode;

// The shipped debug overlay with its widget templates, read from the bundle source.
std::shared_ptr<engine::Prefab> OverlayTemplate(const std::string& name) {
    const auto path = std::filesystem::path(KESTRUNE_SOURCE_DATA_DIR) /
                      "bundles/game_ui/prefabs/debug" / (name + ".prefab.json");
    std::ifstream in(path);
    // A template that cannot be opened gives null, also for a nested one.
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    // The resolver calls this function again for every asset a prefab names, so nested widget
    // templates are read from the same directory by their name alone.
    return engine::Object::Make<engine::Prefab>(
        json::Parse(text.str()), name,
        [](std::string_view asset, const std::type_info&) -> std::shared_ptr<engine::Object> {
            return OverlayTemplate(std::string(asset));
        });
}

class DebugOverlayFlowTest : public GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        GameComponents::RegisterAll();
        // As the application scope does: an administrator's start-up opens the overlay.
        GameRequestController::SetAdministratorHook([] { HUDDelegate::Show(); });
        // Instantiated after the component types are registered and the hook is set, so the
        // overlay exists before any test signs a player in.
        overlay = engine::Instantiate(*OverlayTemplate("DebugHUD"));
        RunFrames(1);
    }

    void TearDown() override {
        // The overlay goes first and a frame passes, so that it is gone before the base fixture
        // takes down the session it works with.
        engine::Object::Destroy(overlay);
        RunFrames(1);
        GameSessionFixture::TearDown();
    }

    // Signs the player in twice, so that the second start authorizes it.
    bool SignInAgain() {
        // The server restarts between the two start-ups and a new client is made, so the second
        // sign-in begins with fresh client objects.
        if (!RunStartUp()) return false;
        server->Restart();
        MakeClient();
        return RunStartUp();
    }

    // The path is relative to the overlay's "Nodes" object: "Hacks/TimeHack" finds
    // "Nodes/Hacks/TimeHack". The node has to exist, as the result is used directly.
    HUDNode* Node(const std::string& path) {
        return overlay->transform()->Find("Nodes/" + path)->gameObject()->GetComponent<HUDNode>();
    }

    // Opens the ring when it is closed, taps the nodes of `path` in turn and gives the widget
    // named `widget`, if it is there.
    engine::GameObject* Through(const std::vector<std::string>& path, const std::string& widget) {
        auto* hud = HUDDelegate::Instance();
        // The open button is clicked just when the ring is closed. A ring that is still open keeps
        // the level it was on, so the path must start from there.
        if (!hud->IsPresented()) hud->OpenButtonClick();
        for (const std::string& node : path) Tap(*Node(node));
        // Made widgets carry a suffix: "TimeHackWidget" is looked up as
        // "Widgets/TimeHackWidget_hud".
        engine::Transform* made = overlay->transform()->Find("Widgets/" + widget + "_hud");
        return made == nullptr ? nullptr : made->gameObject();
    }

    // A failed assertion returns from this method alone; Through goes on to the next node, and the
    // test then sees the missing widget as null.
    void Tap(HUDNode& node) {
        ASSERT_TRUE(node.ringButton) << node.gameObject()->name();
        node.ringButton->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    }

    static void Type(engine::GameObject* widget, const std::string& path, const std::string& text) {
        widget->transform()->Find(path)->gameObject()->GetComponent<engine::InputField>()->SetText(
            text);
    }

    // Invokes the click handlers directly, so no pointer position, layout or raycast takes part.
    static void Press(engine::GameObject* widget, const std::string& path) {
        widget->transform()
            ->Find(path)
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick()
            .Invoke();
    }

    std::shared_ptr<engine::GameObject> overlay;
};

TEST_F(DebugOverlayFlowTest, OnlyAnAdministratorsSignInSwitchesTheOverlayOn) {
    struct Case {
        const char* type;
        bool shown;
    };
    for (const Case c : {Case{"User", false}, Case{"admin", true}}) {
        SCOPED_TRACE(c.type);
        // Changes the type of players the server creates from now on, so it has to come before the
        // sign-in that creates one.
        UseServerFixtures([&c](json::Value& fixtures) { fixtures["newPlayer"]["type"] = c.type; });
        ASSERT_TRUE(SignInAgain()) << Diagnostics();
        RunFrames(2);
        // In a debug build the overlay is active for the plain user too. The purchase test mode
        // below follows the player's type alone.
        EXPECT_EQ(overlay->activeSelf(), c.shown || vornhald::debugging::Debug::isDebugBuild());
        EXPECT_EQ(IAPTestModeWidget::IsEnabled(), c.shown);
    }
}

TEST_F(DebugOverlayFlowTest, CheatsOfTheOverlayReachTheServer) {
    UseServerFixtures([](json::Value& fixtures) { fixtures["newPlayer"]["type"] = "Admin"; });
    ASSERT_TRUE(StartSession()) << Diagnostics();
    // Shown by hand here, as this test starts the session once and does not go through the second
    // sign-in that authorizes an administrator.
    HUDDelegate::Show();
    RunFrames(1);

    engine::GameObject* time = Through({"Hacks", "Hacks/TimeHack"}, "TimeHackWidget");
    ASSERT_NE(time, nullptr);
    Type(time, "Hours", "1");
    Type(time, "Minutes", "30");
    Press(time, "ApplyBtn");
    ASSERT_TRUE(RunUntil([&] { return Count("user.timehack") == 1; })) << Diagnostics();
    // 1 hour and 30 minutes are 3600 + 1800 = 5400 seconds.
    EXPECT_EQ(player->GetTimeHack(), 5400);
    EXPECT_FALSE(HUDDelegate::Instance()->IsPresented()) << "the overlay closed";
    RunFrames(1);

    const auto diamonds = money->GetCount("currency1");
    engine::GameObject* drops = Through({"Hacks/Drops"}, "DropsWidget");
    ASSERT_NE(drops, nullptr);
    // The refused text leaves the widget open, so the same pointer serves for the valid number.
    // One request after two presses shows which of them was sent.
    Type(drops, "Input", "twelve");
    Press(drops, "ApplyBtn");
    Type(drops, "Input", "12");
    Press(drops, "ApplyBtn");
    ASSERT_TRUE(RunUntil([&] { return money->GetCount("currency1") == diamonds + 1000; }))
        << Diagnostics();
    EXPECT_EQ(Count("user.hackDrops"), 1u) << "a text that is no number sends nothing";
    RunFrames(1);

    // The unlock is followed by a fresh read of the player. Earlier reads are counted first, so
    // that the wait ends on the new one.
    const std::size_t refreshes = Count("user.my");
    engine::GameObject* unlock = Through({"Hacks/QuestWeek", "Hacks/QuestWeek/QuestWeekUnlockDay"},
                                         "QuestWeekUnlockDayWidget");
    ASSERT_NE(unlock, nullptr);
    Type(unlock, "Input", "1");
    Press(unlock, "ApplyBtn");
    ASSERT_TRUE(RunUntil([&] { return Count("user.my") > refreshes; })) << Diagnostics();
    EXPECT_EQ(Count("questWeek.hackUnlockDay"), 1u);
    RunFrames(1);

    HUDDelegate::Instance()->RootNodeClick();  // back from the quest week to the cheats
    engine::GameObject* clear =
        Through({"Hacks/Dungeon", "Hacks/Dungeon/DungeonsClear"}, "DungeonClearWidget");
    ASSERT_NE(clear, nullptr);
    // Watched through a handle: the widget's memory goes with it.
    const engine::Ref<engine::GameObject> clearWidget = clear;
    // Zero, a negative number and a text that is no number: the three ways an id can fail to be
    // above 0.
    for (const char* id : {"0", "-3", "x"}) {
        Type(clear, "DungeonId", id);
        Press(clear, "ClearBtn");
    }
    RunFrames(2);
    EXPECT_EQ(Count("dungeon.hackClearProgress"), 0u);
    EXPECT_TRUE(clear->IsAlive()) << "a dungeon id that is not above 0 sends nothing";
    Type(clear, "DungeonId", "1");
    Press(clear, "ClearBtn");
    EXPECT_TRUE(HUDDelegate::Instance()->IsPresented()) << "open until the answer";
    ASSERT_TRUE(RunUntil([&] { return !HUDDelegate::Instance()->IsPresented(); })) << Diagnostics();
    EXPECT_EQ(Count("dungeon.hackClearProgress"), 1u);
    // The overlay is already closed, but the widget's object goes with the next frame; the handle
    // is tested after it.
    RunFrames(1);
    EXPECT_FALSE(clearWidget);

    // Back from the dungeon cheats, so the next path begins at "Hacks/TimeHack" without tapping
    // "Hacks" first.
    HUDDelegate::Instance()->RootNodeClick();
    time = Through({"Hacks/TimeHack"}, "TimeHackWidget");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(testsupport::ReadText(*time->transform()->Find("Value")->gameObject()),
              "TimeHack = 90m");
    Type(time, "Hours", "0");
    Type(time, "Minutes", "30");
    // Takes 30 minutes off: 5400 - 1800 = 3600 seconds, which the reopened widget shows as 60m.
    Press(time, "SubstractBtn");
    ASSERT_TRUE(RunUntil([&] { return Count("user.timehack") == 2; })) << Diagnostics();
    EXPECT_EQ(player->GetTimeHack(), 3600);
    RunFrames(1);
    time = Through({"Hacks/TimeHack"}, "TimeHackWidget");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(testsupport::ReadText(*time->transform()->Find("Value")->gameObject()),
              "TimeHack = 60m");
}

}  // namespace
}  // namespace kestrune::integration
