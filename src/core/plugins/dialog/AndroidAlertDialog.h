#pragma once

#include "core/plugins/dialog/AndroidAlertDialogListener.h"
#include "core/plugins/dialog/IAlertDialog.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/core/Ref.h"

namespace vornhald::plugins {

// The pop-up plug-in shows the dialog; its button press comes back as OnClick to the listener
// object "PopupListiner".
class AndroidAlertDialog : public IAlertDialog {
public:
    static constexpr const char* PLUGIN_CLASS = "com.vornhald.popup.PopupDelegate";

    // Gets or creates the listener object.
    AndroidAlertDialog();

    // The callback replaces any earlier one still held by the listener.
    void Show(const std::string& title, const std::string& message, const std::string& okBtnText,
              std::function<void()> onOkBtnClick) override;

private:
    AndroidAlertDialogListener& Listener();

    android::JavaClass _javaClass;
    engine::Ref<AndroidAlertDialogListener> _listener;
};

}  // namespace vornhald::plugins
