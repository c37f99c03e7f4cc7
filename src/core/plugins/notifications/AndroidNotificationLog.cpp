/*
 * Reads the plug-in's event log with one static Java call and returns it as strings.
 */
#include "core/plugins/notifications/AndroidNotificationLog.h"

#include "core/device/AndroidUtils.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"

namespace vornhald::plugins {

std::vector<std::string> AndroidNotificationLog::GetData() {
    const android::JavaClass notificationLog(PLUGIN_CLASS);
    // The application context is reached through the current activity, so one is needed here.
    const auto context =
        device::AndroidUtils::CurrentActivity().Call<android::JavaObject>("getApplicationContext");
    return notificationLog.CallStatic<std::vector<std::string>>("getData", context);
}

}  // namespace vornhald::plugins
