/*
 * Checks how the window manager opens, holds and closes the windows for a lost connection, a dead
 * server and maintenance work. A test forces the connectivity state, calls an opener on the
 * manager, moves time on with Settle or RunFor, then reads the scene, the callback counters, the
 * tutorial calls and the logged pop-up events. The order of these steps matters, because some
 * windows appear within the call and others only after Settle, and because a refresh looks at the
 * connection about once a second. The fixture starts offline, so a test that wants a refresh to
 * succeed has to switch the connection on itself.
 */
#include "GeneralWindowsScene.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/game/IErrorWindows.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/DisconnectionWindow.h"
#include "ui/windows/ITutorialHider.h"
#include "ui/windows/ServerDeathWindow.h"
#include "ui/windows/TechnicalWorkBeginWindow.h"
#include "ui/windows/TechnicalWorkUndergoingWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::DisconnectionWindow;
using kestrune::ui::ServerDeathWindow;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Stands in for the tutorial and writes down the calls it gets, so a test can compare both their
// number and their order.
class RecordingTutorial : public kestrune::ui::ITutorialHider {
public:
    bool IsPlaying() const override { return playing; }
    void DisableHiderOnDisconnection() override { calls.push_back("disable"); }
    void EnableHiderOnDisconnection() override { calls.push_back("enable"); }

    // Set by a test before the window opens. While it is false the disconnection window is
    // expected to make no hider calls at all.
    bool playing = false;
    std::vector<std::string> calls;
};

// Adds a controllable connection and a recording tutorial to the general window scene. GoogleTest
// builds a new fixture for each test, so the counter and the recorded calls start empty.
class ConnectionWindowsTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        // The base runs first because the manager used below belongs to it. The monitor has to be
        // started before SetConnected, which goes through its instance.
        GeneralWindowsTest::SetUp();
        net::ConnectivityMonitor::Start({.host = "127.0.0.1", .port = 9});
        SetConnected(false);
        // The manager gets a plain pointer to a fixture member, which lives until after TearDown
        // has run.
        manager->Services().tutorialHider = &tutorial;
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the monitor stops before the base takes its own part down.
        net::ConnectivityMonitor::Stop();
        GeneralWindowsTest::TearDown();
    }

    // Overrides the state by hand, so the outcome of a refresh depends on the test and not on a
    // real network.
    static void SetConnected(bool connected) {
        net::ConnectivityMonitor::Instance()->ForceState(connected);
    }
    static bool Quitting() { return engine::Application::Current()->isQuitting(); }
    bool Active(const std::string& window, const std::string& below) const {
        return testsupport::FindByPath(Path(window, below))->activeSelf();
    }
    // Needs the window to be in the scene, since the button is looked up below it by path.
    bool RefreshLocked(const std::string& window) const {
        return testsupport::FindByPath(Path(window, "RefreshBtn"))
            ->GetComponent<kestrune::ui::TextBtn>()
            ->IsLocked();
    }
    // Counts the live children of content's parent whose names start with the given text. Matching
    // the start also finds objects whose names carry a suffix, and the IsAlive check leaves out
    // objects that are already destroyed but still listed.
    int CountShown(const std::string& name) const {
        int count = 0;
        engine::Transform* parent = content->parent.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* object = parent->GetChild(i)->gameObject();
            if (object->name().starts_with(name) && object->IsAlive()) ++count;
        }
        return count;
    }

    RecordingTutorial tutorial;
    // Number of times a continue callback ran. Exit, a failed refresh and a refused close must
    // leave it alone.
    int continued = 0;
};

// Two requests in a row must give one window and one open event. The window starts in its offline
// state: picture on, loader off, refresh unlocked.
TEST_F(ConnectionWindowsTest, TheDisconnectionWindowOpensOnceFromTheSceneOffline) {
    // Calls go through the interface here, which shows that the manager can be used as an
    // IErrorWindows.
    kestrune::IErrorWindows& errorWindows = *manager;
    errorWindows.ShowDisconnection([this] { ++continued; });
    // The scene's template: shown within the call.
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    // The name is read back from the object instead of being assumed, because the paths below need
    // it exactly.
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    // A null continue callback is accepted, and the request joins the window that is already up.
    errorWindows.ShowDisconnection(nullptr);
    Settle();
    EXPECT_EQ(CountShown("Disconnection"), 1);
    EXPECT_EQ(TextAt(Path(name, "Title")), "windows.disconnection.title");
    EXPECT_EQ(TextAt(Path(name, "Description")), "windows.disconnection.description");
    EXPECT_EQ(TextAt(Path(name, "ExitBtn")), "windows.disconnection.exitBtn");
    EXPECT_EQ(TextAt(Path(name, "RefreshBtn")), "windows.disconnection.refreshBtn");
    EXPECT_TRUE(Active(name, "ImageDisconnection"));
    EXPECT_FALSE(Active(name, "Loader"));
    EXPECT_FALSE(RefreshLocked(name));
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:disconnect"}));
    // The tutorial is not playing, so its hider is left untouched.
    EXPECT_TRUE(tutorial.calls.empty());
}

// Six tests a second apart fill about six seconds. At 5.9 s the loader still shows and the button
// is locked; at 6.1 s the sixth test has failed and the offline picture is back. The second pass
// proves that a failed refresh can be started again with the full count.
TEST_F(ConnectionWindowsTest, ARefreshWhileOfflineTestsSixTimesThenGoesBackOffline) {
    manager->ShowDisconnection([this] { ++continued; });
    Settle();
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh);
        EXPECT_TRUE(Click(Path(name, "RefreshBtn")));
        EXPECT_FALSE(Active(name, "ImageDisconnection"));
        EXPECT_TRUE(Active(name, "Loader"));
        EXPECT_TRUE(RefreshLocked(name));
        // A locked refresh takes no taps.
        EXPECT_TRUE(Click(Path(name, "RefreshBtn")));
        RunFor(5.9);
        EXPECT_TRUE(Active(name, "Loader"));
        EXPECT_TRUE(RefreshLocked(name));
        RunFor(0.2);
        EXPECT_TRUE(Active(name, "ImageDisconnection"));
        EXPECT_FALSE(Active(name, "Loader"));
        EXPECT_FALSE(RefreshLocked(name));
        RunFor(2.0);
    }
    // Failed tests neither continue nor close the window.
    EXPECT_EQ(continued, 0);
    ASSERT_NE(Shown(name), nullptr);
}

// The connection returns at 2.5 s, after the second test and before the third. The third, at about
// 3 s, sees it, so by 3.05 s the callback has run.
TEST_F(ConnectionWindowsTest, TheConnectionBackAtTheThirdTestClosesTheWindowAndContinuesAtOnce) {
    tutorial.playing = true;
    manager->ShowDisconnection([this] { ++continued; });
    Settle();
    // With the tutorial playing, opening the window turns its hider off once.
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"disable"}));
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    EXPECT_TRUE(Click(Path(name, "RefreshBtn")));
    RunFor(2.5);
    SetConnected(true);
    // The change of state alone continues nothing; the window finds out at its next test.
    EXPECT_EQ(continued, 0);
    RunFor(0.55);
    // At once, while the window is still closing.
    EXPECT_EQ(continued, 1);
    EXPECT_NE(Shown(name), nullptr);
    // The hider is back on by the time the callback has run, without waiting for the close
    // animation.
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"disable", "enable"}));
    Settle();
    EXPECT_EQ(Shown(name), nullptr);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    // The close event, together with no quit, tells this way out from the exit button.
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:disconnect", "close:disconnect"}));
    EXPECT_FALSE(Quitting());
}

// Two requests that lost the connection: one window, and both are sent again when it is back.
TEST_F(ConnectionWindowsTest, ASecondDisconnectionWhileOneIsOpenContinuesWithIt) {
    // Counted apart from the first callback, to show that the second request is kept and not
    // dropped with its window.
    int second = 0;
    manager->ShowDisconnection([this] { ++continued; });
    manager->ShowDisconnection([&second] { ++second; });
    Settle();
    EXPECT_EQ(CountShown("Disconnection"), 1);
    EXPECT_TRUE(Click(Path(manager->CurrentWindow()->gameObject()->name(), "RefreshBtn")));
    SetConnected(true);
    // Just past the first test, which comes about one second after the tap.
    RunFor(1.05);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(second, 1);
}

// A request made during the close must not join the closing window, as it would with an open one,
// because that window has already run its callbacks. It has to get a window of its own.
TEST_F(ConnectionWindowsTest, AResendThatFailsWhileTheWindowClosesOpensANewOne) {
    // As the server client does: the continue callback resends, and the resend fails at once.
    std::function<void()> resend;
    // Captures by reference so that the function can pass itself on; the variable therefore has to
    // outlive every call the manager makes to it.
    resend = [&] {
        ++continued;
        // Only the first run asks again. Without the condition each success would open another
        // window.
        if (continued == 1) manager->ShowDisconnection(resend);
    };
    manager->ShowDisconnection(resend);
    Settle();
    EXPECT_TRUE(Click(Path(manager->CurrentWindow()->gameObject()->name(), "RefreshBtn")));
    SetConnected(true);
    RunFor(1.05);
    // Still one: the new request waits for its own refresh and was not run along with the first.
    EXPECT_EQ(continued, 1);
    Settle();
    // The first window has gone; the second waits for the player.
    EXPECT_EQ(CountShown("Disconnection"), 1);
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    EXPECT_NE(dynamic_cast<DisconnectionWindow*>(manager->CurrentWindow()), nullptr);
    // Not closing, so this is the second window and not the remains of the first.
    EXPECT_FALSE(dynamic_cast<DisconnectionWindow*>(manager->CurrentWindow())->IsClosing());
}

// Quitting is flagged within the click, before the window has closed. The hider stays off, so
// "disable" is the only call recorded, while a successful refresh would add "enable".
TEST_F(ConnectionWindowsTest, ExitQuitsAtOnceAndLeavesTheTutorialHiderOff) {
    tutorial.playing = true;
    manager->ShowDisconnection([this] { ++continued; });
    Settle();
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    EXPECT_TRUE(Click(Path(name, "ExitBtn")));
    EXPECT_TRUE(Quitting());
    Settle();
    EXPECT_EQ(Shown(name), nullptr);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"disable"}));
}

// HideWindow skips the close animation: one frame later the object is gone, and the log holds the
// open event without a matching close.
TEST_F(ConnectionWindowsTest, TheLoadingStateRemovesTheWindowAtOnceWithoutACloseEvent) {
    manager->ShowDisconnection(nullptr);
    Settle();
    manager->HideWindow<DisconnectionWindow>();
    RunFrames(1);
    EXPECT_EQ(CountShown("Disconnection"), 0);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:disconnect"}));
}

// Each pass leaves by one button. The first has no exit callback and leaves by exit; the second
// has one but leaves by refresh. That is why exits ends at 0 and continued at 1.
TEST_F(ConnectionWindowsTest, ThePendingPurchaseNoticeComesFromTheResourcesWithItsOwnTexts) {
    int exits = 0;
    for (const char* button : {"ExitBtn", "RefreshBtn"}) {
        SCOPED_TRACE(button);
        // The log is shared by both passes, so it is emptied to let PopUps show one pass at a
        // time.
        events.clear();
        // The purchase flow passes no exit callback; it may pass one.
        manager->ShowPendingBilling(std::string(button) == "ExitBtn"
                                        ? nullptr
                                        : kestrune::ui::Window::Action([&] { ++exits; }),
                                    [this] { ++continued; });
        // Unlike the disconnection window, this one is not there when the call returns; it appears
        // during Settle.
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
        Settle();
        ASSERT_NE(manager->CurrentWindow(), nullptr);
        const std::string name = manager->CurrentWindow()->gameObject()->name();
        EXPECT_EQ(TextAt(Path(name, "Title")), "windows.pendingBilling.title");
        EXPECT_EQ(TextAt(Path(name, "Description")), "windows.pendingBilling.description");
        EXPECT_EQ(TextAt(Path(name, "ExitBtn")), "windows.pendingBilling.cancelBtn");
        EXPECT_EQ(TextAt(Path(name, "RefreshBtn")), "windows.pendingBilling.refreshBtn");
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:disconnect"}));
        // Online before the tap, so the first test of the refresh pass succeeds after about a
        // second. The 1.6 s below also leave time for the window to close.
        SetConnected(true);
        EXPECT_TRUE(Click(Path(name, button)));
        RunFor(1.6);
        EXPECT_EQ(CountShown("Disconnection"), 0);
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:disconnect", "close:disconnect"}));
        // Puts the fixture's offline state back for the next pass.
        SetConnected(false);
    }
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(continued, 1);
    // Exit on this notice closes it without quitting, unlike exit on the disconnection window.
    EXPECT_FALSE(Quitting());
}

TEST_F(ConnectionWindowsTest, WithoutLocaleTextsTheDisconnectionOpenersRefuseAndOpenNothing) {
    // Takes away the texts the windows need. Both openers must throw, and both with the very same
    // message, which StrEq compares in full.
    locale.Clear();
    EXPECT_THAT(
        [&] { manager->ShowDisconnection(nullptr); },
        ThrowsMessage<std::logic_error>(StrEq("ShowDisconnection, Locale context is null")));
    EXPECT_THAT(
        [&] { manager->ShowPendingBilling(nullptr, nullptr); },
        ThrowsMessage<std::logic_error>(StrEq("ShowDisconnection, Locale context is null")));
    // The pending purchase notice normally appears late, so time has to pass before its absence
    // means anything.
    Settle();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    EXPECT_EQ(CountShown("Disconnection"), 0);
}

// A close that ran neither callback would leave the opener waiting (the resend of a start-up
// request): the back key, the dim layer and a swipe leave the window up.
TEST_F(ConnectionWindowsTest, TheDisconnectionWindowIsLeftOnlyByItsButtons) {
    manager->ShowDisconnection([this] { ++continued; });
    Settle();
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    // None of the three may start a close; the single open event below confirms it.
    Back();
    TapDimLayer();
    manager->CurrentWindow()->OnSwipe(kestrune::ui::Swipe::Down);
    Settle();
    ASSERT_NE(Shown(name), nullptr);
    EXPECT_TRUE(manager->IsDisconnectionShown());
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:disconnect"}));

    SetConnected(true);
    EXPECT_TRUE(Click(Path(name, "RefreshBtn")));
    // Past the first test but before the close has settled. The window stops counting as shown as
    // soon as it starts to close, not when its object goes.
    RunFor(1.1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(manager->IsDisconnectionShown()) << "closing: no longer stands";
    Settle();
    EXPECT_EQ(Shown(name), nullptr);
}

// The second call finds the first window and adds nothing. Back, the dim layer and a swipe are
// ignored, and the exit button both quits and logs the close.
TEST_F(ConnectionWindowsTest, TheServerDeathWindowCanOnlyBeLeftByQuitting) {
    manager->ShowServerDeathWindow();
    manager->ShowServerDeathWindow();
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    Settle();
    EXPECT_EQ(CountShown("ServerDeath"), 1);
    EXPECT_EQ(TextAt(Path(name, "Title")), "windows.deadServerAlert.title");
    EXPECT_EQ(TextAt(Path(name, "Description")), "windows.deadServerAlert.description");
    EXPECT_EQ(TextAt(Path(name, "ExitBtn")), "windows.deadServerAlert.exitBtn");
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:dead_server"}));

    Back();
    TapDimLayer();
    manager->CurrentWindow()->OnSwipe(kestrune::ui::Swipe::Down);
    Settle();
    ASSERT_NE(Shown(name), nullptr);
    EXPECT_FALSE(Quitting());

    EXPECT_TRUE(Click(Path(name, "ExitBtn")));
    EXPECT_TRUE(Quitting());
    Settle();
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:dead_server", "close:dead_server"}));
}

// Uses the same kind of window as the server death, with other texts, but it appears only during
// Settle.
TEST_F(ConnectionWindowsTest, TheSessionErrorWindowComesFromTheResourcesAndSharesTheTest) {
    manager->ShowSessionErrorWindow();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    Settle();
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    const std::string name = manager->CurrentWindow()->gameObject()->name();
    EXPECT_EQ(TextAt(Path(name, "Title")), "windows.sessionErrorAlert.title");
    EXPECT_EQ(TextAt(Path(name, "Description")), "windows.sessionErrorAlert.description");
    EXPECT_EQ(TextAt(Path(name, "ExitBtn")), "windows.sessionErrorAlert.exitBtn");
    Back();
    TapDimLayer();
    Settle();
    EXPECT_NE(Shown(name), nullptr);

    // Either opener does nothing while a server-death window is shown.
    manager->ShowSessionErrorWindow();
    manager->ShowServerDeathWindow();
    Settle();
    // One window and one open event show that both later calls were turned away.
    EXPECT_EQ(CountShown("ServerDeath"), 1);
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:dead_server"}));
}

// The test for a shown window happens at the call, while the window arrives later. The second call
// therefore finds none, and both windows open.
TEST_F(ConnectionWindowsTest, TwoSessionErrorsInOneFrameBothPassTheTest) {
    manager->ShowSessionErrorWindow();
    manager->ShowSessionErrorWindow();
    Settle();
    EXPECT_EQ(CountShown("ServerDeath"), 2);
}

// Both notices log under the same place, so the log holds two equal open and close pairs. The
// alert at the end adds no entry.
TEST_F(ConnectionWindowsTest, TheMaintenanceNoticesCloseByTheirButtonAndLogTheirPlace) {
    manager->ShowTechnicalWorkBegin();
    Settle();
    EXPECT_EQ(TextAt(Path("TechnicalWorkBegin", "Timer")), "00:30:00");
    EXPECT_TRUE(Click(Path("TechnicalWorkBegin", "OkBtn")));
    Settle();
    EXPECT_EQ(Shown("TechnicalWorkBegin"), nullptr);
    // Only the second notice brings up an alert when its button closes it.
    EXPECT_EQ(Shown("Alert"), nullptr);

    manager->ShowTechnicalWorkUndergoing();
    Settle();
    EXPECT_TRUE(Click(Path("TechnicalWorkUndergoing", "ExitBtn")));
    Settle();
    EXPECT_EQ(Shown("TechnicalWorkUndergoing"), nullptr);
    ASSERT_NE(Shown("Alert"), nullptr);
    // These texts are literal words, not locale keys like those of the other windows.
    EXPECT_EQ(TextAt(Path("Alert", "Title")), "Sorry");
    EXPECT_EQ(TextAt(Path("Alert", "Description")), "Functionality in development");
    EXPECT_EQ(TextAt(Path("Alert", "Btn")), "OK");
    EXPECT_EQ(PopUps(),
              (std::vector<std::string>{"open:engineering_works", "close:engineering_works",
                                        "open:engineering_works", "close:engineering_works"}));
}

}  // namespace
}  // namespace uitest
