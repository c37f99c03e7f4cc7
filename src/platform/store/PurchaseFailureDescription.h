#pragma once

#include "platform/store/PurchaseFailureReason.h"

#include <string>

namespace purchasing {

// A store's report of a failed purchase.
struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

}  // namespace purchasing
