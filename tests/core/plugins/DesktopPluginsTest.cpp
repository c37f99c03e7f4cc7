// The plug-in wrappers on the desktop's own bridge, as the client runs them: inert, never failing.

#include "core/plugins/PluginTest.h"
#include "core/plugins/clipboard/AndroidClipboard.h"
#include "core/plugins/notifications/AndroidNotification.h"
#include "core/plugins/notifications/AndroidNotificationCenter.h"
#include "core/plugins/notifications/AndroidNotificationChannel.h"
#include "core/plugins/notifications/AndroidNotificationLog.h"
#include "core/plugins/notifications/EImportance.h"
#include "core/plugins/webview/AndroidUrlOpener.h"

#include <gtest/gtest.h>

namespace vornhald::plugins {
namespace {

// Built on BridgeTest and not PluginTest, so the recording bridge is there but no fake Android
// system answers its calls.
class DesktopPluginsTest : public testsupport_core::BridgeTest {};

TEST_F(DesktopPluginsTest, EveryWrapperRunsWithoutAnAndroidSystem) {
    EXPECT_NO_THROW({
        AndroidClipboard clipboard;
        clipboard.Push("player id 1234");
        RunFrames(1);
    });
    EXPECT_NO_THROW(AndroidUrlOpener::OpenURL("https://example.invalid/help"));

    AndroidNotificationCenter center;
    EXPECT_NO_THROW({
        center.Initialize();
        center.RegisterChannel(
            AndroidNotificationChannel("energy", "Energy", EImportance::Default));
        AndroidNotification notification;
        notification.Id = 7;
        notification.ChannelId = "energy";
        notification.Title = "Energy is full";
        center.ScheduleNotification(notification);
        center.CancelPendingNotification(7);
        center.CancelDisplayedNotifications();
    });
    // With no Android system there is no notification that opened the application, so the data
    // must be empty and reading it must not fail.
    EXPECT_TRUE(AndroidNotificationLog::GetData().empty());
    // A wrapper could catch a failure and log it, which the checks for exceptions would miss, so
    // the log is searched for errors as well.
    for (const auto& line : logged()) {
        EXPECT_NE(line.type, engine::LogType::Exception) << line.text;
        EXPECT_NE(line.type, engine::LogType::Error) << line.text;
    }
}

}  // namespace
}  // namespace vornhald::plugins
