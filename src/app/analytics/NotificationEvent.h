#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A local notification was scheduled, clicked, or its timer started.
class NotificationEvent : public AnalyticsEvent {
public:
    NotificationEvent(NotificationType type, std::int32_t id,
                      const PlayerController* playerController,
                      const SettingsController* settingsController);
    std::string Name() const override { return "NotificationEvent"; }
};

}  // namespace kestrune
