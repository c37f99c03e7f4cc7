/*
 * Builds a "profile_window" record that says which switch was touched and its new state. Place
 * comes first in the parameters and status second, but the two enums are distinct types, so
 * swapped arguments are likely to be caught.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A switch of the profile window was turned on or off.
class ProfileWindowSwitchModeEvent : public MetaEvent {
public:
    ProfileWindowSwitchModeEvent(ModePlace place, ModeStatus status,
                                 const PlayerController* playerController,
                                 const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "profile_window");
        Set("status", Lower(status));
        Set("place", Lower(place));
    }
    std::string Name() const override { return "ProfileWindowSwitchModeEvent"; }
};

}  // namespace kestrune
