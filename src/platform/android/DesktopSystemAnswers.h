#pragma once

namespace android {

class RecordingBridge;

// What the desktop answers in place of the Android system services and the maker's notification
// plug-in, so that the plug-in wrappers are inert on the desktop instead of failing:
//   activity.getSystemService("clipboard")   -> a ClipboardManager (any other service: null)
//   ClipData.newPlainText(label, text)        -> a ClipData
//   Uri.parse(text)                           -> a Uri
//   intent.putExtra(key, value)               -> the intent
//   activity.getApplicationContext()          -> an Application
//   NotificationCenter.InitializeImpl(...)    -> a center object
//   NotificationCenter.CreateNotificationIntent(...) -> an Intent
//   NotificationLog.getData(context)          -> no lines
// Void calls (setPrimaryClip, startActivity, scheduling, cancelling) are kept and do nothing.
class DesktopSystemAnswers {
public:
    static constexpr const char* CLIPBOARD_MANAGER_CLASS = "android.content.ClipboardManager";
    static constexpr const char* CLIP_DATA_CLASS = "android.content.ClipData";
    static constexpr const char* URI_CLASS = "android.net.Uri";
    static constexpr const char* INTENT_CLASS = "android.content.Intent";
    static constexpr const char* APPLICATION_CLASS = "android.app.Application";
    static constexpr const char* NOTIFICATION_CENTER_CLASS =
        "com.vornhald.notifications.NotificationCenter";
    static constexpr const char* NOTIFICATION_LOG_CLASS =
        "com.vornhald.notifications.NotificationLog";

    static void Install(RecordingBridge& bridge);
};

}  // namespace android
