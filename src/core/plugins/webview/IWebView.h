#pragma once

#include <string>

namespace vornhald::plugins {

// Shows a web page.
class IWebView {
public:
    virtual ~IWebView() = default;

    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace vornhald::plugins
