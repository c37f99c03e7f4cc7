#pragma once

#include "app/purchasing/CatalogueEntry.h"
#include "app/purchasing/PurchaseResult.h"
#include "platform/store/IStoreListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace purchasing {
class IStoreController;
class IExtensionProvider;
class Product;
}  // namespace purchasing

namespace kestrune {

class PurchasingModuleFactory;

// Drives the in-app purchasing service over the platform's store and turns its listener calls
// into plain callbacks: the initialisation callback runs once, the purchase callback runs for
// the first report after it was set and is then cleared. Made as a shared pointer (the service
// holds it weakly as its listener). Main thread only.
class PurchaseManager : public purchasing::IStoreListener,
                        public std::enable_shared_from_this<PurchaseManager> {
public:
    explicit PurchaseManager(std::shared_ptr<PurchasingModuleFactory> moduleFactory);

    bool IsInitialized() const { return _storeController != nullptr; }

    void Initialize(const std::vector<CatalogueEntry>& products, std::function<void()> callback);
    // Nothing before initialisation.
    void InitiatePurchase(const std::string& productId, const std::string& payload,
                          std::function<void(const PurchaseResult&)> callback);
    void ConfirmPendingPurchase(const std::string& productId);
    void ConfirmPendingPurchase(const std::shared_ptr<purchasing::Product>& product);
    // False before initialisation; else true, with the product (none when unknown).
    bool TryGetProduct(const std::string& storeSpecificId,
                       std::shared_ptr<purchasing::Product>& product) const;
    // Both the current purchase callback and this one run.
    void AddPurchaseCallback(std::function<void(const PurchaseResult&)> callback);

    // The service's listener.
    void OnInitialized(std::shared_ptr<purchasing::IStoreController> controller,
                       std::shared_ptr<purchasing::IExtensionProvider> extensions) override;
    void OnInitializeFailed(purchasing::InitializationFailureReason reason,
                            const std::string& message) override;
    purchasing::PurchaseProcessingResult ProcessPurchase(
        const purchasing::PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(const std::shared_ptr<purchasing::Product>& product,
                          purchasing::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const std::shared_ptr<purchasing::Product>& product,
                          const purchasing::PurchaseFailureDescription& failureDescription) override;

private:
    void RunInitializeCallback();
    void RunPurchaseCallback(const PurchaseResult& result);

    std::shared_ptr<PurchasingModuleFactory> _moduleFactory;
    std::shared_ptr<purchasing::IStoreController> _storeController;
    std::shared_ptr<purchasing::IExtensionProvider> _extensionProvider;
    std::function<void()> _initializeCallback;
    std::function<void(const PurchaseResult&)> _purchaseCallback;
};

}  // namespace kestrune
