/*
 * Builds a "rate_window" record from a status, a place and two numbers, counter and step.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A rate-us window opened, closed or rated; " counter" starts with a blank.
class RateUsWindowEvent : public MetaEvent {
public:
    RateUsWindowEvent(RateUsWindowStatus status, std::int32_t counter, const std::string& place,
                      std::int32_t step, const PlayerController* playerController,
                      const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "rate_window");
        // Stored as the enumerator's number, not as its name: changing a value in
        // RateUsWindowStatus changes what is recorded, while renaming an enumerator does not.
        Set("status", static_cast<std::int32_t>(status));
        Set("place", place);
        Set(" counter", counter);
        Set("step", step);
    }
    std::string Name() const override { return "RateUsWindowEvent"; }
};

}  // namespace kestrune
