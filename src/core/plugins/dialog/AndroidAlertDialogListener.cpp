#include "core/plugins/dialog/AndroidAlertDialogListener.h"

namespace vornhald::plugins {

AndroidAlertDialogListener::AndroidAlertDialogListener() {
    ReceiveMessage("OnClick", [this](const std::string& text) { OnClick(text); });
}

void AndroidAlertDialogListener::OnClick(const std::string& btnTag) {
    (void)btnTag;
    // A copy: the callback may show another dialog and so replace itself.
    const auto callback = OnOkBtnClick;
    if (callback) callback();
}

}  // namespace vornhald::plugins
