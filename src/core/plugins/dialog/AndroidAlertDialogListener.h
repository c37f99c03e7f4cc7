#pragma once

#include "platform/engine/core/Script.h"

#include <functional>
#include <string>

namespace vornhald::plugins {

// Receives the pop-up plug-in's answers, addressed to its object by name.
class AndroidAlertDialogListener : public engine::Script {
public:
    // The plug-in's spelling: it sends to exactly this object name.
    static constexpr const char* LISTENER_OBJECT_NAME = "PopupListiner";

    AndroidAlertDialogListener();

    // Kept after a click, so that every later click calls it again.
    std::function<void()> OnOkBtnClick;

    // The dialog has one button, so any tag means OK.
    void OnClick(const std::string& btnTag);
};

}  // namespace vornhald::plugins
