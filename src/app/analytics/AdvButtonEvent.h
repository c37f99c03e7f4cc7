/*
 * Builds the record of an advert button's state and place on top of the common keys that the base
 * constructor sets.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// An advert button is offered or pressed.
class AdvButtonEvent : public MetaEvent {
public:
    AdvButtonEvent(AdvButtonStatus status, const std::string& place,
                   const PlayerController* playerController,
                   const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "button_ads");
        // Lower turns the enumerator's name into the logged text, so Press is recorded as "press".
        Set("status", Lower(status));
        Set("place", LowerText(place));
    }
    std::string Name() const override { return "AdvButtonEvent"; }
};

}  // namespace kestrune
