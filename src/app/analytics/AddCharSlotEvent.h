/*
 * Builds the record of a slot purchase, adding its type and price to the common keys set by the
 * base constructor.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/drops/Price.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A card slot was bought.
class AddCharSlotEvent : public MetaEvent {
public:
    AddCharSlotEvent(const Price& price, const PlayerController* playerController,
                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "add_slot");
        // The count goes in as the price returns it, with no change of sign here.
        Set("hard_update", price.GetCurrency1Count());
    }
    std::string Name() const override { return "AddCharSlotEvent"; }
};

}  // namespace kestrune
