/*
 * Logs type enter_bank with the place the player came from.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The shop was entered from a place.
class EnterBankEvent : public MetaEvent {
public:
    EnterBankEvent(const std::string& place, const PlayerController* playerController,
                   const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "enter_bank");
        // Lower-cased so that spelling does not split one place in two: "Shop" and "shop" are
        // logged alike.
        Set("place", LowerText(place));
    }
    std::string Name() const override { return "EnterBankEvent"; }
};

}  // namespace kestrune
