#pragma once

#include <functional>
#include <string>

namespace vornhald::plugins {

// A native pop-up with one button.
class IAlertDialog {
public:
    virtual ~IAlertDialog() = default;

    virtual void Show(const std::string& title, const std::string& message,
                      const std::string& okBtnText, std::function<void()> onOkBtnClick) = 0;
};

}  // namespace vornhald::plugins
