/*
 * Logs type events with a status from the enum and no further keys of its own.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The events screen opened.
class MessageEventsWindowEvent : public MetaEvent {
public:
    MessageEventsWindowEvent(MessageEventsWindowStatus status,
                             const PlayerController* playerController,
                             const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        // EventsMessageActionEvent logs the same type but adds a place, which this event does not
        // have.
        Set("type", "events");
        Set("status", Lower(status));
    }
    std::string Name() const override { return "MessageEventsWindowEvent"; }
};

}  // namespace kestrune
