#pragma once

#include <string>

namespace vornhald::plugins {

// Opens a URL the way the engine's Android player does: a "view" intent for the URL, started
// from the hosting activity, so that the app registered for its scheme (the browser, the mail
// app) takes it.
class AndroidUrlOpener {
public:
    static constexpr const char* URI_CLASS = "android.net.Uri";
    static constexpr const char* INTENT_CLASS = "android.content.Intent";
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";

    static void OpenURL(const std::string& url);
};

}  // namespace vornhald::plugins
