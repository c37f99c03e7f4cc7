/*
 * Parses the URL into a Uri object, wraps it in a view intent and starts that from the current
 * activity, all through Java calls by name.
 */
#include "core/plugins/webview/AndroidUrlOpener.h"

#include "core/device/AndroidUtils.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"

namespace vornhald::plugins {

void AndroidUrlOpener::OpenURL(const std::string& url) {
    const auto uri = android::JavaClass(URI_CLASS).CallStatic<android::JavaObject>("parse", url);
    const auto intent = android::JavaObject::New(INTENT_CLASS, ACTION_VIEW, uri);
    device::AndroidUtils::CurrentActivity().Call("startActivity", intent);
}

}  // namespace vornhald::plugins
