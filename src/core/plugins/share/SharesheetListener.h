#pragma once

#include "platform/engine/core/Script.h"

#include <functional>
#include <string>

namespace vornhald::plugins {

// Receives a share plug-in's answer ("OnShareCompleted" with the package name of the app the
// user shared to), addressed to its object by name. The Android and iOS listeners are this one
// under their platform's names.
class SharesheetListener : public engine::Script {
public:
    static constexpr const char* LISTENER_OBJECT_NAME = "ShareListener";

    SharesheetListener();

    // Waits for the answer to the last share; each callback runs at most once.
    std::function<void(const std::string&)> ShareCompleted;

    // `packageName` is the app the user shared to. Without a waiting callback nothing happens.
    void OnShareCompleted(const std::string& packageName);
};

}  // namespace vornhald::plugins
