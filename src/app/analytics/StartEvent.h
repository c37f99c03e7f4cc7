/*
 * Builds a "start_window" record with the fixed status "open"; StartAgeEvent uses the same type
 * with the status "age", so the status separates the two.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The start window opened.
class StartEvent : public MetaEvent {
public:
    StartEvent(const PlayerController* playerController,
               const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "start_window");
        Set("status", "open");
    }
    std::string Name() const override { return "StartEvent"; }
};

}  // namespace kestrune
