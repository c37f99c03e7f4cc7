#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The all-fight button of the characters tab was pressed.
class AllFightButtonEvent : public MetaEvent {
public:
    AllFightButtonEvent(const PlayerController* playerController,
                        const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "battle");
        Set("status", "all_button");
    }
    std::string Name() const override { return "AllFightButtonEvent"; }
};

}  // namespace kestrune
