/*
 * Builds a "pop_up" record from two enums, one for what happened and one for where; both pass
 * through Lower, so renaming an enumerator changes the recorded text.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A popup opened or closed.
class PopUpEvent : public MetaEvent {
public:
    PopUpEvent(PopUpStatus status, PopUpPlace place, const PlayerController* playerController,
               const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "pop_up");
        Set("status", Lower(status));
        Set("place", Lower(place));
    }
    std::string Name() const override { return "PopUpEvent"; }
};

}  // namespace kestrune
