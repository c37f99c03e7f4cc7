/*
 * Logs an offer purchase with the item's id and type. The constructor that the item selects also
 * fixes the event type: a bank item gives bank_buy with the bank_id keys, a shop item gives
 * bank_available with the market_id keys.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/library/BankLibItem.h"
#include "content/library/ShopLibItem.h"

#include <cstdint>
#include <string>

namespace kestrune {

// An offer of the bank or of the shop was bought.
class BuyOfferBankEvent : public MetaEvent {
public:
    BuyOfferBankEvent(const std::string& place, const BankLibItem& item, const Drops* drops,
                      const PlayerController* playerController,
                      const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_buy");
        Set("place", LowerText(place));
        Set("bank_id", item.id);
        Set("bank_id_type", item.type);
        // A null drop adds nothing, so the event then ends with the item keys.
        LogDrop(drops);
    }
    // Takes the shop item by reference, so it must exist, unlike in BuyBankEvent, where it may be
    // null.
    BuyOfferBankEvent(const std::string& place, const ShopLibItem& item, const Drops* drops,
                      const PlayerController* playerController,
                      const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_available");
        Set("place", LowerText(place));
        Set("market_id", item.id);
        Set("market_id_type", item.type);
        LogDrop(drops);
    }
    std::string Name() const override { return "BuyOfferBankEvent"; }
};

}  // namespace kestrune
