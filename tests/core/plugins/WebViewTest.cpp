/*
 * Covers opening pages, the letterbox operations and the full screen query, the parts of the web
 * layer that need no web view of their own here. Addresses passed to the wrapper or to its facade
 * end up in the list of opened URLs of the fake Android system. Tests that go through a static
 * facade run in a fresh process, so state from other tests can't reach them.
 */
#include "core/logging/FreshProcess.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/letterbox/ILetterbox.h"
#include "core/plugins/letterbox/Letterbox.h"
#include "core/plugins/letterbox/LetterboxFactory.h"
#include "core/plugins/webview/BrowserWebView.h"
#include "core/plugins/webview/WebView.h"
#include "platform/engine/render/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::plugins {
namespace {

class WebViewTest : public testsupport_core::PluginTest {};

TEST_F(WebViewTest, APageIsHandedToTheAppOfItsScheme) {
    BrowserWebView webView;
    webView.OpenUrl("https://example.com/news?id=3");
    webView.OpenUrl("market://details?id=com.example");
    EXPECT_EQ(androidSystem.OpenedUrls(),
              (std::vector<std::string>{"https://example.com/news?id=3",
                                        "market://details?id=com.example"}));
}

TEST_F(WebViewTest, TheFacadeOpensPagesInTheBrowser) {
    testsupport_core::RunInFreshProcess([&] {
        WebView::OpenUrl("https://example.com/");
        EXPECT_EQ(androidSystem.OpenedUrls(), std::vector<std::string>{"https://example.com/"});
    });
}

TEST_F(WebViewTest, ThereIsNoLetterboxSoItsOperationsDoNothing) {
    EXPECT_EQ(LetterboxFactory::Create(), nullptr);
    testsupport_core::RunInFreshProcess([&] {
        // The factory yields null, so both calls must cope with having no letterbox behind them
        // and send nothing to Java.
        Letterbox::SetAspectRatio(16.0f, 9.0f);
        Letterbox::Dispose();
        EXPECT_TRUE(bridge->Calls().empty());
    });
}

TEST_F(WebViewTest, FullScreenModeIsTheScreensOwn) {
    EXPECT_TRUE(WebView::WebGl::IsFullscreenMode("canvas")) << "a phone fills its display";
    engine::Screen::SetFullScreen(false);
    EXPECT_FALSE(WebView::WebGl::IsFullscreenMode("canvas"));
    engine::Screen::SetFullScreen(true);
    EXPECT_TRUE(WebView::WebGl::IsFullscreenMode("canvas"));
    // The screen mode is static state shared with later tests. EXPECT failures don't leave the
    // function, so this line is still reached after one.
    engine::Screen::Reset();
}

}  // namespace
}  // namespace vornhald::plugins
