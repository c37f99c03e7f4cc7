#pragma once

#include "platform/store/InitializationFailureReason.h"
#include "platform/store/ProductDescription.h"
#include "platform/store/PurchaseFailureDescription.h"

#include <string>
#include <vector>

namespace purchasing {

// How a store reports to the service.
class IStoreCallback {
public:
    virtual ~IStoreCallback() = default;

    virtual void OnSetupFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual void OnProductsRetrieved(const std::vector<ProductDescription>& products) = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId,
                                     const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const PurchaseFailureDescription& description) = 0;
};

}  // namespace purchasing
