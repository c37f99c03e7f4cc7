#pragma once

#include "core/plugins/webview/IWebView.h"

namespace vornhald::plugins {

// Hands the page to whatever the device opens URLs of its scheme with, usually the browser.
class BrowserWebView : public IWebView {
public:
    void OpenUrl(const std::string& url) override;
};

}  // namespace vornhald::plugins
