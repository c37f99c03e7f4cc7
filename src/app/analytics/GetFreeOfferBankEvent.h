/*
 * Logs a shop gift as type bank_free_offer with its step, item id and drop, and a status derived
 * from the item's type.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/library/ShopLibItem.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A free or advertised shop gift was taken.
class GetFreeOfferBankEvent : public MetaEvent {
public:
    GetFreeOfferBankEvent(const ShopLibItem& item, std::int32_t step, const Drops* drops,
                          const PlayerController* playerController,
                          const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "bank_free_offer");
        // Type 7 is logged as Free and every other type as Ads. The status is the enum's number,
        // not a text made by Lower, so renumbering the enum changes the logged data.
        Set("status", static_cast<std::int32_t>(item.type == 7 ? FreeOfferStatus::Free
                                                               : FreeOfferStatus::Ads));
        Set("step", step);
        Set("market_id", item.id);
        LogDrop(drops);
    }
    std::string Name() const override { return "GetFreeOfferBankEvent"; }
};

}  // namespace kestrune
