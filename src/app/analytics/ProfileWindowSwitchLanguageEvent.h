/*
 * Builds a "profile_window" record with the place fixed to "language". The status is free text
 * from the caller and is stored as given, without the Lower step that enum values take in the
 * sibling events.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The language was switched in the profile window.
class ProfileWindowSwitchLanguageEvent : public MetaEvent {
public:
    ProfileWindowSwitchLanguageEvent(const std::string& status,
                                     const PlayerController* playerController,
                                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "profile_window");
        Set("status", status);
        Set("place", "language");
    }
    std::string Name() const override { return "ProfileWindowSwitchLanguageEvent"; }
};

}  // namespace kestrune
