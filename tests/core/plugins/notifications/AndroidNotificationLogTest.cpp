/*
 * Checks that the notification log is read through a static plugin call that returns its lines as
 * strings, in order, and gives an empty list when there are none.
 */
#include "core/plugins/PluginTest.h"
#include "core/plugins/notifications/AndroidNotificationLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::plugins {
namespace {

class AndroidNotificationLogTest : public testsupport_core::PluginTest {};

TEST_F(AndroidNotificationLogTest, ReadsThePluginsLogWithTheApplicationContext) {
    EXPECT_TRUE(AndroidNotificationLog::GetData().empty());

    androidSystem.SetNotificationLog({"scheduled 3", "shown 3"});
    EXPECT_EQ(AndroidNotificationLog::GetData(),
              (std::vector<std::string>{"scheduled 3", "shown 3"}));
    const auto reads = bridge->CallsTo(AndroidNotificationLog::PLUGIN_CLASS, "getData");
    // Both reads reach Java, the one that found nothing included, so the result isn't cached
    // between calls.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].kind, android::JavaCall::Kind::CallStatic);
    // The argument is the application object, not the current activity.
    EXPECT_EQ(reads[0].args[0].As<android::JavaRef>().className, "android.app.Application");
}

}  // namespace
}  // namespace vornhald::plugins
