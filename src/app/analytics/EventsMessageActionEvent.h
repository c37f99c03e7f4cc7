/*
 * Logs type events, shared with MessageEventsWindowEvent, with a status from the enum and a place.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// An event message was opened or shared.
class EventsMessageActionEvent : public MetaEvent {
public:
    EventsMessageActionEvent(EventsMessageActionStatus status, const std::string& place,
                             const PlayerController* playerController,
                             const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "events");
        Set("status", Lower(status));
        // The place goes in as the caller wrote it, while BuyBankEvent passes its own through
        // LowerText, so letter case matters here.
        Set("place", place);
    }
    std::string Name() const override { return "EventsMessageActionEvent"; }
};

}  // namespace kestrune
