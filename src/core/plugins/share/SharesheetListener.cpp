#include "core/plugins/share/SharesheetListener.h"

#include <utility>

namespace vornhald::plugins {

SharesheetListener::SharesheetListener() {
    ReceiveMessage("OnShareCompleted",
                   [this](const std::string& packageName) { OnShareCompleted(packageName); });
}

void SharesheetListener::OnShareCompleted(const std::string& packageName) {
    // Cleared before the call, so that a callback that shares again keeps its new callback.
    const auto callback = std::exchange(ShareCompleted, {});
    if (callback) callback(packageName);
}

}  // namespace vornhald::plugins
