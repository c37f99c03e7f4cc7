#pragma once

#include "core/plugins/notifications/EImportance.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::plugins {

// A notification channel as Android groups notifications for the user's settings.
struct AndroidNotificationChannel {
    std::string Id;
    std::string Name;
    EImportance Importance = EImportance::None;
    bool EnableLights = false;
    bool EnableVibration = false;
    // Milliseconds, alternating pause and vibration.
    std::vector<std::int32_t> VibrationPattern;

    AndroidNotificationChannel() = default;
    // Lights and vibration on, with the game's pattern.
    AndroidNotificationChannel(std::string id, std::string name, EImportance importance)
        : Id(std::move(id)),
          Name(std::move(name)),
          Importance(importance),
          EnableLights(true),
          EnableVibration(true),
          VibrationPattern{100, 200, 300, 400, 500, 400, 300, 200, 400} {}
};

}  // namespace vornhald::plugins
