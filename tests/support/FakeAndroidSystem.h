#pragma once

#include "platform/android/JavaRef.h"
#include "platform/android/JavaValue.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace android {
class RecordingBridge;
}

namespace testsupport {

// Scripts a recording bridge with what Android and the maker's plug-ins answer to the plug-in
// wrappers: the clipboard service, URIs and view intents, intents with their extras, the
// application context, and the notification plug-in's center and log. What the fake saw is
// readable afterwards. It must outlive the bridge's use.
class FakeAndroidSystem {
public:
    using Extras = std::vector<std::pair<std::string, android::JavaValue>>;

    explicit FakeAndroidSystem(android::RecordingBridge& bridge);
    FakeAndroidSystem(const FakeAndroidSystem&) = delete;
    FakeAndroidSystem& operator=(const FakeAndroidSystem&) = delete;

    // The text of the last clip set as the primary clip, if any.
    std::optional<std::string> PrimaryClipText() const;
    // URLs of the view intents started from the activity, in order.
    std::vector<std::string> OpenedUrls() const;
    // The extras put on an intent, in order.
    Extras ExtrasOf(const android::JavaRef& intent) const;
    // The center object the notification plug-in's InitializeImpl handed out last.
    android::JavaRef NotificationCenter() const;
    // What the notification plug-in's getData answers; empty until set.
    void SetNotificationLog(std::vector<std::string> lines);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace testsupport
