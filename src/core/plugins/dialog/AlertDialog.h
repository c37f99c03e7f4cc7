#pragma once

#include <functional>
#include <string>

namespace vornhald::plugins {

// The native alert dialog, through the implementation its factory picks at first use.
class AlertDialog {
public:
    static void Show(const std::string& title, const std::string& message,
                     const std::string& okBtnText, std::function<void()> onOkBtnClick);
};

}  // namespace vornhald::plugins
