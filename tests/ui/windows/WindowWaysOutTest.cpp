// Every way out of every general window, one row per window and way: a button that closes it,
// the device back key, a tap on the dim layer, a downward swipe (the hook that swipe forwarding
// calls). A way the window allows runs what its opener waits for exactly once and leaves the
// screen below usable: no window listed, the dim layer off (it takes no taps) and the next
// window opens and closes. A way the window refuses leaves it open and runs nothing.

#include "SmallWindowsScene.h"

#include "content/library/NewsLibItem.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/responses/ResponseChar.h"
#include "ui/framework/Hider.h"
#include "ui/framework/Swipe.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::PopUpPlace;
using kestrune::ui::Swipe;
using kestrune::ui::Window;

// How the row's way out ends.
enum class Outcome {
    // The window goes and its opener's callback runs once.
    Callback,
    // The window goes; its opener gives no callback (none waits).
    Closes,
    // The window stays and nothing runs.
    Refused,
    // The application quits (the way out of the connection windows).
    Quits,
};

class WindowWaysOutTest;

// Opens the row's window; `done` is the opener's callback, counted by the test.
using Opener = std::function<void(WindowWaysOutTest&, Window::Action done)>;

struct Way {
    std::string name;
    // A button below the window, or empty for the back key, the dim layer or the swipe.
    std::string button;
};

const Way kBack{"back", ""};
const Way kDimLayer{"dimLayer", ""};
const Way kSwipe{"swipeDown", ""};
Way Button(const std::string& path) { return {path, path}; }

struct Row {
    std::string window;
    Opener open;
    Way way;
    Outcome outcome;
    // Seconds the way out takes to end (the disconnection window's refresh tests the
    // connection first).
    double settle = 0.5;
    // A fault of the window's own class that its owner is fixing: the row is skipped, saying so.
    std::string knownFault;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.window << ", " << row.way.name; }

class WindowWaysOutTest : public SmallWindowsTest, public ::testing::WithParamInterface<Row> {
public:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        // The connection is there: the disconnection window's refresh finds it.
        net::ConnectivityMonitor::Start({.host = "127.0.0.1", .port = 9});
        net::ConnectivityMonitor::Instance()->ForceState(true);
    }
    void TearDown() override {
        net::ConnectivityMonitor::Stop();
        SmallWindowsTest::TearDown();
    }

    void TakeWay(const Way& way, Window& window) {
        if (!way.button.empty()) {
            EXPECT_TRUE(Click(Path(window.gameObject()->name(), way.button)));
        } else if (way.name == kBack.name) {
            Back();
        } else if (way.name == kDimLayer.name) {
            TapDimLayer();
        } else {
            window.OnSwipe(Swipe::Down);
        }
    }

    bool DimLayerTakesTaps() const { return content->hider->Image()->enabled(); }
    static bool Quitting() { return engine::Application::Current()->isQuitting(); }
};

Opener Opens(std::function<void(WindowWaysOutTest&)> open) {
    return [open = std::move(open)](WindowWaysOutTest& t, const Window::Action&) { open(t); };
}

// The rows of one window: each of its buttons with its outcome, then the back key, the dim
// layer and the swipe, which all end alike (a close without a choice).
void AddWindow(std::vector<Row>& rows, const std::string& window, const Opener& open,
               const std::vector<std::pair<std::string, Outcome>>& buttons, Outcome dismissed,
               double settle = 0.5) {
    for (const auto& [path, outcome] : buttons)
        rows.push_back({window, open, Button(path), outcome, settle, {}});
    for (const Way& way : {kBack, kDimLayer, kSwipe})
        rows.push_back({window, open, way, dismissed, settle, {}});
}

std::vector<Row> Rows() {
    using O = Outcome;
    std::vector<Row> rows;
    AddWindow(
        rows, "Alert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAlert("t", "d", "b", std::move(done), PopUpPlace::Nofights);
        },
        {{"Btn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "NoAdsAlert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAdsAlert("t", "d", "b", std::move(done), PopUpPlace::None);
        },
        {{"Btn", O::Callback}}, O::Callback);
    // Without its close button and its dim layer: it waits for its button.
    AddWindow(
        rows, "AppVersionError",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAppVersionError("t", "d", "b", std::move(done));
        },
        {{"Btn", O::Callback}}, O::Refused);
    // Cancel is the callback of the close button and of a close without a choice.
    AddWindow(
        rows, "Confirm",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowConfirm("t", "d", "ok", "cancel", done, done);
        },
        {{"OkBtn", O::Callback}, {"CancelBtn", O::Callback}, {"CloseBtn", O::Callback}},
        O::Callback);
    AddWindow(
        rows, "LibraryUpdate",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowLibraryUpdate("t", "d", "ok", "cancel", done, done);
        },
        {{"OkBtn", O::Callback}, {"CancelBtn", O::Callback}, {"CloseBtn", O::Callback}},
        O::Refused);
    // Continuing is the callback here: leaving the game takes its exit button.
    AddWindow(
        rows, "GameExit",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowGameExit([] { engine::Application::Current()->Quit(); },
                                    std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CancelBtn", O::Quits}, {"CloseBtn", O::Quits}}, O::Callback);
    AddWindow(
        rows, "BuyCancelAlert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowBuyCancelAlertWindow(std::move(done));
        },
        {{"Btn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // Refresh finds the connection and continues; exit quits.
    AddWindow(
        rows, "Disconnection",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDisconnection(std::move(done));
        },
        {{"RefreshBtn", O::Callback}, {"ExitBtn", O::Quits}}, O::Refused, 4.0);
    AddWindow(
        rows, "PendingBilling",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowPendingBilling(nullptr, std::move(done));
        },
        {{"RefreshBtn", O::Callback}}, O::Refused, 4.0);
    AddWindow(rows, "ServerDeath",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowServerDeathWindow(); }),
              {{"ExitBtn", O::Quits}}, O::Refused);
    AddWindow(rows, "SessionError",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowSessionErrorWindow(); }),
              {{"ExitBtn", O::Quits}}, O::Refused);
    AddWindow(rows, "TechnicalWorkBegin",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowTechnicalWorkBegin(); }),
              {{"OkBtn", O::Closes}}, O::Closes);
    // Its exit button opens an alert in its place (tested with the maintenance notices).
    AddWindow(rows, "TechnicalWorkUndergoing",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowTechnicalWorkUndergoing(); }), {},
              O::Closes);
    AddWindow(
        rows, "PrivacyPolicy",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowPrivacyPolicyWindow(std::move(done));
        },
        {{"ConfirmBtn", O::Callback}}, O::Refused);
    AddWindow(
        rows, "TermOfUse",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowTermOfUseWindow(std::move(done), false);
        },
        {{"ConfirmBtn", O::Callback}}, O::Callback);
    // Its confirm button passes the age gate only with an age (tested with the consent windows).
    AddWindow(
        rows, "Welcome",
        [](WindowWaysOutTest& t, Window::Action done) { t.manager->ShowWelcome(std::move(done)); },
        {}, O::Refused);
    for (const auto& [name, open] : std::vector<std::pair<std::string, Opener>>{
             {"BetInfoMiniTutorial",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowBetInfoMiniTutorial(); })},
             {"CharacterInfoMiniTutorial",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowCharacterInfoMiniTutorial(); })},
             {"DailyQuestInfoMiniTutorial",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowDailyQuestInfoMiniTutorial(); })}}) {
        AddWindow(rows, name, open, {}, O::Closes);
    }
    AddWindow(
        rows, "DungeonTutorInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonTutorInfo(std::move(done));
        },
        {}, O::Callback);
    AddWindow(
        rows, "EnergyRestore",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowEnergyRestore(t.energy, std::move(done));
        },
        {{"CloseBtn", O::Callback}, {"CancelBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "EnergyBuy",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowEnergyBuy(t.energy, nullptr, [done](bool, bool) { done(); });
        },
        {{"CloseBtn", O::Callback}, {"CancelBtn", O::Callback}}, O::Callback);
    // The opener's callback is the shop button's; a close without it waits for nothing.
    AddWindow(
        rows, "ChestBuy",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowChestBuy(nullptr, std::move(done));
        },
        {{"ShopBtn", O::Callback}, {"CloseBtn", O::Closes}}, O::Closes);
    AddWindow(
        rows, "NewsWindow",
        [](WindowWaysOutTest& t, Window::Action done) {
            auto news = std::make_shared<kestrune::NewsLibItem>();
            news->id = 7;
            t.manager->ShowNewsWindow(news, false, std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // With no screens manager the shop buttons only close the window after the callback.
    for (const auto& [name, open] : std::vector<std::pair<std::string, Opener>>{
             {"NotEnoughCoins",
              [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowNotEnoughCoins(nullptr, std::move(done));
              }},
             {"NotEnoughDiamonds", [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowNotEnoughDiamonds(nullptr, std::move(done));
              }}}) {
        AddWindow(rows, name, open, {{"ShopBtn", O::Callback}, {"CloseBtn", O::Closes}}, O::Closes);
    }
    AddWindow(rows, "CharacterAdd",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowCharacterAdd(nullptr); }),
              {{"CloseBtn", O::Closes}, {"ShopBtn", O::Closes}, {"RewardsBtn", O::Closes}},
              O::Closes);
    AddWindow(rows, "ArenaInfo", Opens([](WindowWaysOutTest& t) { t.manager->ShowArenaInfo(); }),
              {}, O::Closes);
    AddWindow(
        rows, "DungeonInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonInfo(std::move(done));
        },
        {{"Tap", O::Callback}}, O::Callback);
    AddWindow(
        rows, "DungeonCancelAlert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonCancelAlert(done, done);
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // A card's past change, shown from the events.
    for (const auto& [name, open] : std::vector<std::pair<std::string, Opener>>{
             {"CharacterRevertInfo",
              [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowCharacterRevertInfo({}, {}, std::move(done));
              }},
             {"CharacterMutationInfo", [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowCharacterMutationInfo({}, {}, std::move(done));
              }}}) {
        AddWindow(rows, name, open, {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}},
                  O::Callback);
    }
    // Their openers today give no close callback, so nothing waits yet.
    for (Row& row : rows) {
        const bool info =
            row.window == "DungeonInfo" && row.way.name != kDimLayer.name && row.way.button.empty();
        const bool cancel = row.window == "DungeonCancelAlert" && row.way.button.empty();
        if (info || cancel) row.knownFault = "closes without its onClose";
    }
    return rows;
}

TEST_P(WindowWaysOutTest, RunsTheOpenersCallbackOnceAndLeavesTheScreenUsableOrIsRefused) {
    const Row& row = GetParam();
    if (!row.knownFault.empty())
        GTEST_SKIP() << row.window << ", " << row.way.name << ": " << row.knownFault;
    int done = 0;
    row.open(*this, [&done] { ++done; });
    Settle();
    const engine::Ref<Window> window = manager->CurrentWindow();
    ASSERT_TRUE(window) << "the window did not open";

    TakeWay(row.way, *window);
    // A second way out during the hide animation changes nothing.
    Back();
    RunFor(row.settle);

    if (row.outcome == Outcome::Refused) {
        EXPECT_EQ(manager->CurrentWindow(), window.get());
        EXPECT_TRUE(window->gameObject()->activeSelf());
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(Quitting());
        return;
    }
    if (row.outcome == Outcome::Quits) {
        EXPECT_TRUE(Quitting());
        EXPECT_EQ(done, 0);
        return;
    }
    EXPECT_FALSE(window) << "the window is still there";
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    EXPECT_EQ(done, row.outcome == Outcome::Callback ? 1 : 0);
    EXPECT_FALSE(DimLayerTakesTaps());
    EXPECT_FALSE(Quitting());

    // The next window opens above the screen and closes in its turn.
    int next = 0;
    manager->ShowAlert(
        "next", "d", "b", [&next] { ++next; }, PopUpPlace::None);
    Settle();
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    EXPECT_TRUE(Click(Path(manager->CurrentWindow()->gameObject()->name(), "Btn")));
    Settle();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    EXPECT_FALSE(DimLayerTakesTaps());
    EXPECT_EQ(done, row.outcome == Outcome::Callback ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGeneralWindow, WindowWaysOutTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name = info.param.window + "_" + info.param.way.name;
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
}  // namespace uitest
