#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// One small step inside a tutorial screen; the type keeps its letter case.
class SubTutorialEvent : public AnalyticsEvent {
public:
    SubTutorialEvent(SubTutorialType type, std::int32_t counter,
                     const PlayerController* playerController,
                     const SettingsController* settingsController)
        : AnalyticsEvent(playerController, settingsController) {
        Set("table", "sub_tutorial");
        Set("type", kestrune::Name(type));
        Set("step", static_cast<std::int32_t>(type));
        Set("counter", counter);
    }
    std::string Name() const override { return "SubTutorialEvent"; }
};

}  // namespace kestrune
