/*
 * Copies text to the Android clipboard through Java calls: Push fetches the current activity and
 * posts a runnable, in which SetPrimaryClip wraps the text in a clip and hands it to the clipboard
 * service.
 */
#include "core/plugins/clipboard/AndroidClipboard.h"

#include "core/device/AndroidUtils.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaRunnable.h"

namespace vornhald::plugins {
namespace {

void SetPrimaryClip(const android::JavaObject& activity, const std::string& message) {
    const auto clipboardManager =
        activity.Call<android::JavaObject>("getSystemService", AndroidClipboard::CLIPBOARD_SERVICE);
    const android::JavaClass clipData(AndroidClipboard::CLIP_DATA_CLASS);
    const auto clip = clipData.CallStatic<android::JavaObject>(
        "newPlainText", AndroidClipboard::CLIP_LABEL, message);
    clipboardManager.Call("setPrimaryClip", clip);
}

}  // namespace

void AndroidClipboard::Push(const std::string& message) {
    const android::JavaObject activity = device::AndroidUtils::CurrentActivity();
    // Captures copies, because the caller's string may be gone when the UI thread runs this.
    activity.Call("runOnUiThread", android::JavaRunnable{
                                       [activity, message] { SetPrimaryClip(activity, message); }});
}

}  // namespace vornhald::plugins
