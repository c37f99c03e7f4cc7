/*
 * Logs a purchase under bank_id or market_id, depending on which constructor the item selects. The
 * type comes from the caller's enum through Lower, and a null drop adds no keys.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/library/BankLibItem.h"
#include "content/library/ShopLibItem.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A bank item or a shop item was bought.
class BuyBankEvent : public MetaEvent {
public:
    BuyBankEvent(BuyBankType type, const std::string& place, const BankLibItem& item,
                 const Drops* drops, const PlayerController* playerController,
                 const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", Lower(type));
        // Texts that differ only in letter case become one: "Main" and "main" are both logged as
        // "main".
        Set("place", LowerText(place));
        Set("bank_id", item.id);
        LogDrop(drops);
    }
    BuyBankEvent(BuyBankType type, const std::string& place, const ShopLibItem* item,
                 const Drops* drops, const PlayerController* playerController,
                 const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", Lower(type));
        Set("place", LowerText(place));
        // The shop item may be null: market_id is then logged as null, not left out.
        Set("market_id", item ? json::Value(item->id) : json::Value());
        LogDrop(drops);
    }
    std::string Name() const override { return "BuyBankEvent"; }
};

}  // namespace kestrune
