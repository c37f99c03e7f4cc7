#pragma once

#include <memory>

namespace vornhald::plugins {

class IWebView;

class WebViewFactory {
public:
    // The system browser.
    static std::unique_ptr<IWebView> Create();
};

}  // namespace vornhald::plugins
