#pragma once

#include <functional>
#include <string>

namespace vornhald::plugins {

// Opens web pages, through the implementation its factory picks at first use.
class WebView {
public:
    static void OpenUrl(const std::string& url);

    // Hooks into the hosting page of a browser build. This build never runs in a browser, so
    // they do nothing.
    class WebGl {
    public:
        static void ReloadPage() {}
        static void ClickOnElement(const std::string& elementTag) { (void)elementTag; }
        static void GetDump(const std::string& rawScreenshot, const std::string& log) {
            (void)rawScreenshot;
            (void)log;
        }
        static std::string GetData() { return ""; }
        static void SetLoadingProgress(float progress) { (void)progress; }
        static void SaveCanvasSize() {}
        static void RestoreCanvasSize() {}
        static void StartDeferredRestoreCanvasSize() {}
        static void StopDeferredRestoreCanvasSize() {}
        static void RegisterVisibilityChangeEvent() {}
        static void UnregisterVisibilityChangeEvent() {}
        static void RegisterScreenshotCallback(const std::function<void(std::string)>& callback) {
            (void)callback;
        }
        static void UnregisterScreenshotCallback(const std::function<void(std::string)>& callback) {
            (void)callback;
        }
        static void RegisterVisibilityCallback(const std::function<void(bool)>& callback) {
            (void)callback;
        }
        static void UnregisterVisibilityCallback(const std::function<void(bool)>& callback) {
            (void)callback;
        }
        // Whether the engine's screen shows the game full-screen.
        static bool IsFullscreenMode(const std::string& nodeName);
        static void RequestFullscreen(const std::string& elementId) { (void)elementId; }
        static void ExitFullscreen() {}
    };
};

}  // namespace vornhald::plugins
