#pragma once

#include "platform/store/InitializationFailureReason.h"
#include "platform/store/PurchaseEventArgs.h"
#include "platform/store/PurchaseFailureDescription.h"
#include "platform/store/PurchaseFailureReason.h"
#include "platform/store/PurchaseProcessingResult.h"

#include <memory>
#include <string>

namespace purchasing {

class IExtensionProvider;
class IStoreController;
class Product;

// The game's side of the service. All calls come on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason,
                                    const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product,
                                  PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product,
                                  const PurchaseFailureDescription& failureDescription) = 0;
};

}  // namespace purchasing
