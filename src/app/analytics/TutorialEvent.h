/*
 * Builds a record for the "tutorial" table from a status enum and a step number. It derives from
 * AnalyticsEvent directly and names its table itself, and the step is stored as given, with no
 * range check.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A first-run tutorial step starts, fails or completes.
class TutorialEvent : public AnalyticsEvent {
public:
    TutorialEvent(TutorialStatus status, std::int32_t step,
                  const PlayerController* playerController,
                  const SettingsController* settingsController)
        : AnalyticsEvent(playerController, settingsController) {
        Set("table", "tutorial");
        Set("type", "tutorial");
        Set("status", Lower(status));
        Set("step", step);
    }
    std::string Name() const override { return "TutorialEvent"; }
};

}  // namespace kestrune
