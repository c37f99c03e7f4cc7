#pragma once

#include "platform/store/PurchaseFailureReason.h"

#include <memory>

namespace purchasing {
class Product;
}

namespace kestrune {

// The outcome of a store purchase.
struct PurchaseResult {
    bool IsSuccessStatus = false;
    // None on failure.
    std::shared_ptr<purchasing::Product> PurchasedProduct;
    // 0 on success.
    purchasing::PurchaseFailureReason FailureReason{};
};

}  // namespace kestrune
