/*
 * Shows a native alert by first leaving the OK callback with a listener object and then calling
 * the plug-in's static method.
 */
#include "core/plugins/dialog/AndroidAlertDialog.h"

#include "core/utils/ComponentUtility.h"

#include <utility>

namespace vornhald::plugins {

// Fetched here already, so that the named object exists before the first dialog.
AndroidAlertDialog::AndroidAlertDialog() : _javaClass(PLUGIN_CLASS) { Listener(); }

void AndroidAlertDialog::Show(const std::string& title, const std::string& message,
                              const std::string& okBtnText, std::function<void()> onOkBtnClick) {
    // Set before the popup opens, so a quick press finds this dialog's callback and not the
    // previous one.
    Listener().OnOkBtnClick = std::move(onOkBtnClick);
    _javaClass.CallStatic("ShowMessagePopup", title, message, okBtnText);
}

AndroidAlertDialogListener& AndroidAlertDialog::Listener() {
    // The object survives scene changes; only the end of the engine takes it away.
    if (!_listener) {
        _listener =
            utils::ComponentUtility::FindOrCreateDontDestroyable<AndroidAlertDialogListener>(
                AndroidAlertDialogListener::LISTENER_OBJECT_NAME);
    }
    return *_listener;
}

}  // namespace vornhald::plugins
