#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "player/PendingPayment.h"

namespace kestrune {

// The player's purchases and their totals.
class BillingData {
public:
    struct BillingItem {
        // Seconds of the purchase.
        std::int64_t timestamp = 0;
        // Platform code.
        std::string platform;
        // Bank library record id.
        std::int32_t bankId = 0;
        double price = 0.0;
        double priceTargeting = 0.0;
        std::string googleOrderId;
    };

    struct BillingCallbackData {
        std::string productStoreSpecificId;
        std::string packageName;
        std::string purchaseToken;
        std::string signature;
        bool subscription = false;
        std::string amzId;
        std::int32_t hwAccountFlag = 0;
        std::int32_t bankId = 0;
        std::int32_t price = 0;
    };

    // Number of items.
    std::int32_t count = 0;
    // Sum of the item prices.
    double paid = 0.0;
    // The largest item price.
    double max = 0.0;
    // Sum of the targeting prices.
    double paidV2 = 0.0;
    // The largest targeting price.
    double maxV2 = 0.0;
    std::vector<BillingItem> items;
    std::vector<BillingCallbackData> pendingItems;
    std::optional<PendingPayment> pendingPayment;
    std::vector<std::string> validatedPurchaseTokens;

    // Appends the item and recomputes the totals; false, with nothing changed, for an item of
    // a stored time stamp and bank id.
    bool AddItem(const BillingItem& item);
};

JSON_FIELDS(BillingData::BillingItem, timestamp, platform, bankId, price, priceTargeting,
            googleOrderId)
JSON_FIELDS(BillingData::BillingCallbackData, productStoreSpecificId, packageName, purchaseToken,
            signature, subscription, amzId, hwAccountFlag, bankId, price)
JSON_FIELDS(BillingData, count, paid, max, paidV2, maxV2, items, pendingItems, pendingPayment,
            validatedPurchaseTokens)

}  // namespace kestrune
