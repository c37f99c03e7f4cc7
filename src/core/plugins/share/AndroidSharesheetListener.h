#pragma once

#include "platform/engine/core/Script.h"

#include <functional>
#include <string>

namespace vornhald::plugins {

// Receives the share plug-in's answer, addressed to its object by name.
class AndroidSharesheetListener : public engine::Script {
public:
    static constexpr const char* LISTENER_OBJECT_NAME = "ShareListener";

    AndroidSharesheetListener();

    // Waits for the answer to the last share; each callback runs at most once.
    std::function<void(const std::string&)> ShareCompleted;

    // `packageName` is the app the user shared to. Without a waiting callback nothing happens.
    void OnShareCompleted(const std::string& packageName);
};

}  // namespace vornhald::plugins
