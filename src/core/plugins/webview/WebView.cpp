/*
 * Routes page requests through a facade over the implementation that the factory creates, while
 * the full-screen query skips the facade and reads the engine's screen.
 */
#include "core/plugins/webview/WebView.h"

#include "core/plugins/PlatformFacade.h"
#include "core/plugins/webview/IWebView.h"
#include "core/plugins/webview/WebViewFactory.h"
#include "platform/engine/render/Screen.h"

namespace vornhald::plugins {
namespace {

using Facade = PlatformFacade<IWebView, WebViewFactory>;

}  // namespace

void WebView::OpenUrl(const std::string& url) {
    Facade::With([&](IWebView& webView) { webView.OpenUrl(url); });
}

bool WebView::WebGl::IsFullscreenMode(const std::string& nodeName) {
    (void)nodeName;
    // The answer is for the whole screen, whichever node is named.
    return engine::Screen::fullScreen();
}

}  // namespace vornhald::plugins
