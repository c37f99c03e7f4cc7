#pragma once

#include <string>
#include <vector>

namespace vornhald::plugins {

// The notification plug-in's own log of notification events, one text per event.
class AndroidNotificationLog {
public:
    static constexpr const char* PLUGIN_CLASS = "com.vornhald.notifications.NotificationLog";

    static std::vector<std::string> GetData();
};

}  // namespace vornhald::plugins
