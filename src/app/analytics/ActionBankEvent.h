/*
 * Builds the record of a bank action. The base constructor sets the common keys first, then one of
 * two constructors adds either the bank and market ids or a place.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/library/BankLibItem.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The player explored a bank offer or moved in the shop.
class ActionBankEvent : public MetaEvent {
public:
    ActionBankEvent(ActionBankStatus status, std::int32_t bankId, std::int32_t marketId,
                    const PlayerController* playerController,
                    const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_explore");
        Set("status", Lower(status));
        Set("bank_id", bankId);
        Set("market_id", marketId);
    }
    // Shares the type "bank_explore" with the other form but sets no bank_id or market_id, so
    // whoever reads the records must tell the two apart by their keys.
    ActionBankEvent(ActionBankStatus status, const std::string& place,
                    const PlayerController* playerController,
                    const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_explore");
        Set("status", Lower(status));
        Set("place", LowerText(place));
    }
    std::string Name() const override { return "ActionBankEvent"; }
};

}  // namespace kestrune
