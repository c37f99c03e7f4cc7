#include "core/plugins/share/AndroidSharesheetListener.h"

#include <utility>

namespace vornhald::plugins {

AndroidSharesheetListener::AndroidSharesheetListener() {
    ReceiveMessage("OnShareCompleted",
                   [this](const std::string& packageName) { OnShareCompleted(packageName); });
}

void AndroidSharesheetListener::OnShareCompleted(const std::string& packageName) {
    // Cleared before the call, so that a callback that shares again keeps its new callback.
    const auto callback = std::exchange(ShareCompleted, {});
    if (callback) callback(packageName);
}

}  // namespace vornhald::plugins
