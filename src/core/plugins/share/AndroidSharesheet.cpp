#include "core/plugins/share/AndroidSharesheet.h"

#include "core/device/AndroidUtils.h"
#include "core/utils/ComponentUtility.h"

#include <utility>

namespace vornhald::plugins {

AndroidSharesheet::AndroidSharesheet() {
    Listener();
    _fragment = android::JavaObject::New(PLUGIN_CLASS);
    _fragment.Call("Initialize");
}

void AndroidSharesheet::SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                                          const std::string& message,
                                          std::function<void(const std::string&)> callback) {
    Listener().ShareCompleted = std::move(callback);
    const android::JavaObject activity = device::AndroidUtils::CurrentActivity();
    // The plug-in's order: activity, type, message, path.
    _fragment.Call("ShareBinaryContent", activity, mimeType, message, filePath);
}

AndroidSharesheetListener& AndroidSharesheet::Listener() {
    // The object survives scene changes; only the end of the engine takes it away.
    if (!_listener) {
        _listener = utils::ComponentUtility::FindOrCreateDontDestroyable<AndroidSharesheetListener>(
            AndroidSharesheetListener::LISTENER_OBJECT_NAME);
    }
    return *_listener;
}

}  // namespace vornhald::plugins
