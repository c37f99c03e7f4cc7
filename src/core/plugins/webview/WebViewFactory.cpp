/*
 * Supplies the web view, a BrowserWebView that the caller owns.
 */
#include "core/plugins/webview/WebViewFactory.h"

#include "core/plugins/webview/BrowserWebView.h"

namespace vornhald::plugins {

std::unique_ptr<IWebView> WebViewFactory::Create() { return std::make_unique<BrowserWebView>(); }

}  // namespace vornhald::plugins
