#include "core/plugins/webview/WebView.h"

#include "core/plugins/webview/IWebView.h"
#include "core/plugins/webview/WebViewFactory.h"
#include "platform/engine/Screen.h"

#include <memory>

namespace vornhald::plugins {
namespace {

IWebView* Implementation() {
    static const std::unique_ptr<IWebView> s_webView = WebViewFactory::Create();
    return s_webView.get();
}

}  // namespace

void WebView::OpenUrl(const std::string& url) {
    IWebView* webView = Implementation();
    if (!webView) return;
    webView->OpenUrl(url);
}

bool WebView::WebGl::IsFullscreenMode(const std::string& nodeName) {
    (void)nodeName;
    return engine::Screen::fullScreen();
}

}  // namespace vornhald::plugins
