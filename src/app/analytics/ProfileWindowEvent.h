/*
 * Builds a "profile_window" record with only a status; the language and mode switch events use the
 * same type but add a "place", which tells their records from this one.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The profile window opened or closed.
class ProfileWindowEvent : public MetaEvent {
public:
    ProfileWindowEvent(ProfileWindowStatus status, const PlayerController* playerController,
                       const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "profile_window");
        Set("status", Lower(status));
    }
    std::string Name() const override { return "ProfileWindowEvent"; }
};

}  // namespace kestrune
