#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsEvent.h"

#include <memory>
#include <string>

namespace purchasing {
class Product;
}

namespace kestrune {

class BankLibItem;

// A bank item was paid for with real money and credited.
class PaymentEvent : public AnalyticsEvent {
public:
    PaymentEvent(PaymantPlace place, const std::shared_ptr<purchasing::Product>& product,
                 const BankLibItem& bankItem, const std::string& purchaseToken,
                 const std::string& subtype, const PlayerController* playerController,
                 const SettingsController* settingsController);
    std::string Name() const override { return "PaymentEvent"; }

    // The product's transaction id (empty without a product).
    static std::string TryGetOrderId(const std::shared_ptr<purchasing::Product>& product);
};

}  // namespace kestrune
