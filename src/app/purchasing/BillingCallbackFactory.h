#pragma once

#include "player/BillingData.h"

#include <memory>

namespace purchasing {
class Product;
}

namespace kestrune {

// The billing request data of a store purchase. The platform's store has no purchase tokens of
// its own, so every purchase carries the same one.
class BillingCallbackFactory {
public:
    static constexpr const char* PurchaseToken = "JITJU_HEGAPGYM_XI";

    BillingData::BillingCallbackData CreateRequestData(
        const std::shared_ptr<purchasing::Product>& product) const;
};

}  // namespace kestrune
