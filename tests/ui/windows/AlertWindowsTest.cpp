/*
 * Opens alert and confirmation windows through the windows manager, leaves them by their buttons,
 * the back key or the dim layer, and checks which callbacks run and which pop-up events are
 * logged. Many tests are tables that pair a Leave with the expected counts. Settle is called after
 * opening, because a button does nothing during the show animation, and again after leaving,
 * because an alert's callback waits until the window has gone. The rows of a table share one
 * fixture, so each must close its window, and those that compare events clear them first.
 */
#include "GeneralWindowsScene.h"

#include "platform/engine/core/GameObject.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/BuyCancelAlertWindow.h"
#include "ui/windows/ConfirmWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::PopUpPlace;

// The Leave functions call Click, Path, Back and TapDimLayer from outside the class, so these must
// stay public in the base.
class AlertWindowsTest : public GeneralWindowsTest {};

// How a window is left: a path to click below the window, the back key or the dim layer.
struct Leave {
    // Goes into SCOPED_TRACE, so that a failure inside a loop tells which way out it was.
    const char* name;
    // Gets the window's name when it runs, so one Leave can serve several windows; the back key
    // and dim layer ignore it.
    std::function<void(AlertWindowsTest&, const std::string& window)> act;
};

// Both pointers are kept beyond this call without copying the text, so pass string literals.
Leave ClickOn(const char* name, const char* below) {
    return {name, [below](AlertWindowsTest& t, const std::string& window) {
                EXPECT_TRUE(t.Click(t.Path(window, below)));
            }};
}
const Leave kBack{"back", [](AlertWindowsTest& t, const std::string&) { t.Back(); }};
const Leave kDimLayer{"dim layer",
                      [](AlertWindowsTest& t, const std::string&) { t.TapDimLayer(); }};

TEST_F(AlertWindowsTest, AnAlertShowsItsTextsAndItsButtonsCloseItWithTheCallback) {
    // The flag is true in each row: an alert has one callback and does not tell the ways out
    // apart.
    struct Case {
        Leave leave;
        bool callback;
    };
    for (const Case& c :
         {Case{ClickOn("button", "Btn"), true}, Case{ClickOn("close button", "CloseBtn"), true},
          Case{kBack, true}, Case{kDimLayer, true}}) {
        SCOPED_TRACE(c.leave.name);
        int closed = 0;
        // With PopUpPlace::None the alert logs no pop-up event, which the check after the loop
        // confirms for all rows together.
        manager->ShowAlert(
            "Title", "Description", "Got it", [&] { ++closed; }, PopUpPlace::None);
        Settle();
        ASSERT_NE(Shown("Alert"), nullptr);
        EXPECT_EQ(TextAt(Path("Alert", "Title")), "Title");
        EXPECT_EQ(TextAt(Path("Alert", "Description")), "Description");
        EXPECT_EQ(TextAt(Path("Alert", "Btn")), "Got it");

        c.leave.act(*this, "Alert");
        // The callback runs only after the window has gone, whichever way it went.
        EXPECT_EQ(closed, 0);
        Settle();
        EXPECT_EQ(Shown("Alert"), nullptr);
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
        EXPECT_EQ(closed, c.callback ? 1 : 0);
    }
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(AlertWindowsTest, AnAlertWithAPlaceLogsOpenAndCloseWhicheverWayItCloses) {
    for (const Leave& leave :
         {ClickOn("button", "Btn"), ClickOn("close", "CloseBtn"), kBack, kDimLayer}) {
        SCOPED_TRACE(leave.name);
        events.clear();
        // No callback is given here; the window must still close and log both events.
        manager->ShowAlert("t", "d", "b", nullptr, PopUpPlace::Nofights);
        Settle();
        // Opening is logged on its own. The close event joins it only after the window is left,
        // under the same place name.
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:nofights"}));
        leave.act(*this, "Alert");
        Settle();
        EXPECT_EQ(Shown("Alert"), nullptr);
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:nofights", "close:nofights"}));
        EXPECT_EQ(events.front().second["type"], "pop_up");
    }
}

TEST_F(AlertWindowsTest, TheAdsAlertIsAnAlertOnItsOwnTemplate) {
    int closed = 0;
    manager->ShowAdsAlert(
        "No ads", "Later", "OK", [&] { ++closed; }, PopUpPlace::None);
    Settle();
    // The lookup asks for the AlertWindow type, so a result other than null shows that this
    // template carries the same window class.
    ASSERT_NE(ShownWindow<kestrune::ui::AlertWindow>("NoAdsAlert"), nullptr);
    EXPECT_EQ(TextAt(Path("NoAdsAlert", "Title")), "No ads");
    EXPECT_TRUE(Click(Path("NoAdsAlert", "Btn")));
    Settle();
    EXPECT_EQ(closed, 1);
}

TEST_F(AlertWindowsTest, TheAppVersionAlertHasNoCloseButtonAndIgnoresTheDimLayer) {
    int ok = 0;
    manager->ShowAppVersionError("Update", "A new version", "Store", [&] { ++ok; });
    Settle();
    ASSERT_NE(Shown("Alert"), nullptr);
    // The button is still in the tree but switched off, so the lookup has to find inactive objects
    // too.
    EXPECT_FALSE(testsupport::FindByPath(Path("Alert", "CloseBtn"))->activeSelf());
    TapDimLayer();
    Settle();
    ASSERT_NE(Shown("Alert"), nullptr);
    EXPECT_TRUE(Click(Path("Alert", "Btn")));
    Settle();
    EXPECT_EQ(Shown("Alert"), nullptr);
    // Counts the dim layer tap as well as the click: had the tap run the callback, this would be
    // 2.
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(AlertWindowsTest, AConfirmationRunsOkOrCancelAndTheCloseButtonCancels) {
    struct Case {
        Leave leave;
        int ok;
        int cancel;
    };
    // Each row expects exactly one callback. Anything but the OK button counts as a cancel,
    // including the back key and the dim layer.
    for (const Case& c :
         {Case{ClickOn("ok", "OkBtn"), 1, 0}, Case{ClickOn("cancel", "CancelBtn"), 0, 1},
          Case{ClickOn("close", "CloseBtn"), 0, 1}, Case{kBack, 0, 1}, Case{kDimLayer, 0, 1}}) {
        SCOPED_TRACE(c.leave.name);
        int ok = 0;
        int cancel = 0;
        manager->ShowConfirm(
            "Switch?", "Really", "Yes", "No", [&] { ++ok; }, [&] { ++cancel; });
        Settle();
        EXPECT_EQ(TextAt(Path("Confirm", "Title")), "Switch?");
        EXPECT_EQ(TextAt(Path("Confirm", "Description")), "Really");
        EXPECT_EQ(TextAt(Path("Confirm", "OkBtn")), "Yes");
        EXPECT_EQ(TextAt(Path("Confirm", "CancelBtn")), "No");
        c.leave.act(*this, "Confirm");
        Settle();
        EXPECT_EQ(Shown("Confirm"), nullptr);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(cancel, c.cancel);
    }
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(AlertWindowsTest, TheLibraryUpdateConfirmsWithOkAndCancelsWithCancelAndIgnoresTheDimLayer) {
    std::vector<std::string> clicks;
    const auto open = [&] {
        // The cancel callback comes before the confirm one, although the button texts run the
        // other way and ShowConfirm takes OK first. Swapping them would still compile.
        manager->ShowLibraryUpdate(
            "Library", "New", "Update", "Later", [&] { clicks.push_back("cancel"); },
            [&] { clicks.push_back("confirm"); });
        Settle();
    };
    open();
    EXPECT_EQ(TextAt(Path("Confirm", "OkBtn")), "Update");
    EXPECT_EQ(TextAt(Path("Confirm", "CancelBtn")), "Later");
    TapDimLayer();
    Settle();
    ASSERT_NE(Shown("Confirm"), nullptr);
    EXPECT_TRUE(Click(Path("Confirm", "OkBtn")));
    Settle();
    open();
    EXPECT_TRUE(Click(Path("Confirm", "CancelBtn")));
    Settle();
    // Also proves that the tap on the dim layer ran neither callback, as it would have left an
    // extra entry.
    EXPECT_EQ(clicks, (std::vector<std::string>{"confirm", "cancel"}));
}

TEST_F(AlertWindowsTest, TheGameExitQuestionContinuesWithOkAndLeavesWithCancelOrClose) {
    struct Case {
        Leave leave;
        int exits;
        int continues;
    };
    // The OK button means stay and the cancel button means leave. The back key counts as staying,
    // but the close button counts as leaving, so the two are not interchangeable here.
    for (const Case& c :
         {Case{ClickOn("ok", "OkBtn"), 0, 1}, Case{ClickOn("cancel", "CancelBtn"), 1, 0},
          Case{ClickOn("close", "CloseBtn"), 1, 0}, Case{kBack, 0, 1}}) {
        SCOPED_TRACE(c.leave.name);
        events.clear();
        int exits = 0;
        int continues = 0;
        // The exit callback goes first, the continue callback second.
        manager->ShowGameExit([&] { ++exits; }, [&] { ++continues; });
        Settle();
        // The texts are expected as their keys, since no translation is applied in this test.
        EXPECT_EQ(TextAt(Path("GameExit", "Title")), "windows.gameExit.title");
        EXPECT_EQ(TextAt(Path("GameExit", "Description")), "windows.gameExit.description");
        EXPECT_EQ(TextAt(Path("GameExit", "OkBtn")), "windows.gameExit.continueBtn");
        EXPECT_EQ(TextAt(Path("GameExit", "CancelBtn")), "windows.gameExit.exitBtn");
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:exit"}));
        c.leave.act(*this, "GameExit");
        // Leaving the game waits for the hide animation.
        EXPECT_EQ(exits, 0);
        Settle();
        EXPECT_EQ(Shown("GameExit"), nullptr);
        EXPECT_EQ(exits, c.exits);
        EXPECT_EQ(continues, c.continues);
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:exit", "close:exit"}));
    }
}

TEST_F(AlertWindowsTest, TheCancelledPurchaseNoticeShowsItsTextsAndLogsNothing) {
    for (const Leave& leave : {ClickOn("button", "Btn"), ClickOn("close", "CloseBtn")}) {
        SCOPED_TRACE(leave.name);
        int closed = 0;
        manager->ShowBuyCancelAlertWindow([&] { ++closed; });
        Settle();
        EXPECT_EQ(TextAt(Path("BuyCancelAlert", "Title")), "windows.buyCancelAlert.title");
        EXPECT_EQ(TextAt(Path("BuyCancelAlert", "Description")),
                  "windows.buyCancelAlert.description");
        EXPECT_EQ(TextAt(Path("BuyCancelAlert", "Btn")), "windows.buyCancelAlert.okBtn");
        leave.act(*this, "BuyCancelAlert");
        Settle();
        EXPECT_EQ(Shown("BuyCancelAlert"), nullptr);
        EXPECT_EQ(closed, 1);
    }
    // Stricter than checking PopUps: no event of any kind may be logged. The list is not cleared
    // between rows, so this covers both.
    EXPECT_TRUE(events.empty());
}

TEST_F(AlertWindowsTest, AButtonDuringTheShowAnimationDoesNothing) {
    int closed = 0;
    manager->ShowAlert(
        "t", "d", "b", [&] { ++closed; }, PopUpPlace::None);
    // Two frames are enough for the window to be shown but not for its show animation to end.
    RunFrames(2);
    ASSERT_NE(Shown("Alert"), nullptr);
    // The click does reach the button, hence true; it is the window that ignores it. The checks
    // after Settle show that the press is not kept for later either.
    EXPECT_TRUE(Click(Path("Alert", "Btn")));
    Settle();
    EXPECT_NE(Shown("Alert"), nullptr);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace uitest
