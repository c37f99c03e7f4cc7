/*
 * Passes each URL straight to AndroidUrlOpener and keeps no state of its own.
 */
#include "core/plugins/webview/BrowserWebView.h"

#include "core/plugins/webview/AndroidUrlOpener.h"

namespace vornhald::plugins {

void BrowserWebView::OpenUrl(const std::string& url) { AndroidUrlOpener::OpenURL(url); }

}  // namespace vornhald::plugins
