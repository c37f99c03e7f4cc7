#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The player gave an age in the welcome window.
class StartAgeEvent : public MetaEvent {
public:
    StartAgeEvent(float counter, const PlayerController* playerController,
                  const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "start_window");
        Set("status", "age");
        SetFloat("counter", counter);
    }
    std::string Name() const override { return "StartAgeEvent"; }
};

}  // namespace kestrune
