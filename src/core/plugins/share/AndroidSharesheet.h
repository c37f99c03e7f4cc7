#pragma once

#include "core/plugins/share/AndroidSharesheetListener.h"
#include "core/plugins/share/ISharesheet.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/core/Ref.h"

namespace vornhald::plugins {

// The share plug-in's fragment opens the share sheet; the app the user picked comes back as
// OnShareCompleted to the listener object "ShareListener".
class AndroidSharesheet : public ISharesheet {
public:
    static constexpr const char* PLUGIN_CLASS = "com.vornhald.share.ShareFragment";

    // Gets or creates the listener object, then creates and initialises the fragment.
    AndroidSharesheet();

    // The callback replaces one still waiting for an earlier share.
    void SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                           const std::string& message,
                           std::function<void(const std::string&)> callback) override;

private:
    AndroidSharesheetListener& Listener();

    engine::Ref<AndroidSharesheetListener> _listener;
    android::JavaObject _fragment;
};

}  // namespace vornhald::plugins
