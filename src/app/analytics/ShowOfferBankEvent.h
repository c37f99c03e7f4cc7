/*
 * Builds a "bank_available" record for an offer, with the overload chosen by the kind of item
 * passed. Both constructors write the same type and a lowered place.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/library/BankLibItem.h"
#include "content/library/ShopLibItem.h"

#include <cstdint>
#include <string>

namespace kestrune {

// An offer of the bank or of the shop was shown.
class ShowOfferBankEvent : public MetaEvent {
public:
    ShowOfferBankEvent(const std::string& place, const BankLibItem& item,
                       const PlayerController* playerController,
                       const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_available");
        Set("place", LowerText(place));
        // A bank item fills the "bank_id" keys and a shop item the "market_id" keys. As the type
        // is the same for both, the keys present are what tells the two kinds of offer apart.
        Set("bank_id", item.id);
        Set("bank_id_type", item.type);
    }
    ShowOfferBankEvent(const std::string& place, const ShopLibItem& item,
                       const PlayerController* playerController,
                       const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_available");
        Set("place", LowerText(place));
        Set("market_id", item.id);
        Set("market_id_type", item.type);
    }
    std::string Name() const override { return "ShowOfferBankEvent"; }
};

}  // namespace kestrune
