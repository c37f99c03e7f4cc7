#pragma once

#include "app/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A session starts ("start") or comes back from a pause ("return").
class SessionEvent : public AnalyticsEvent {
public:
    SessionEvent(const std::string& type, const PlayerController* playerController,
                 const SettingsController* settingsController)
        : AnalyticsEvent(playerController, settingsController) {
        Set("table", "sessions");
        Set("type", type);
    }
    std::string Name() const override { return "SessionEvent"; }
};

}  // namespace kestrune
