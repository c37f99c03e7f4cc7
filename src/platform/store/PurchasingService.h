#pragma once

#include "platform/engine/core/PlayerLoop.h"
#include "platform/store/IExtensionProvider.h"
#include "platform/store/IPurchasingBinder.h"
#include "platform/store/IStoreCallback.h"
#include "platform/store/IStoreController.h"
#include "platform/store/ProductDefinition.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace purchasing {

class ConfigurationBuilder;
class IStore;
class IStoreListener;

// The in-app purchasing service: it asks the module for its store, retrieves the catalogue's
// products from it, and turns the store's reports into listener calls. A purchase the listener
// leaves pending stays open until ConfirmPendingPurchase; a transaction that was finished is
// never processed again when the store reports it once more. Main thread only.
class PurchasingService final : public IStoreController,
                                public IExtensionProvider,
                                public IStoreCallback,
                                public IPurchasingBinder,
                                public std::enable_shared_from_this<PurchasingService> {
public:
    // Starts the initialisation; the listener hears OnInitialized or OnInitializeFailed once.
    // The service keeps itself alive until then; afterwards the controller handed to the
    // listener does. A listener that is gone hears nothing.
    static std::shared_ptr<PurchasingService> Initialize(std::weak_ptr<IStoreListener> listener,
                                                         const ConfigurationBuilder& builder);

    // IStoreController.
    const std::vector<std::shared_ptr<Product>>& products() const override { return products_; }
    std::shared_ptr<Product> WithStoreSpecificID(const std::string& id) const override;
    std::shared_ptr<Product> WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void InitiatePurchase(const std::shared_ptr<Product>& product,
                          const std::string& payload) override;
    void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) override;

    // IStoreCallback.
    void OnSetupFailed(InitializationFailureReason reason, const std::string& message) override;
    void OnProductsRetrieved(const std::vector<ProductDescription>& products) override;
    void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                             const std::string& transactionId) override;
    void OnPurchaseFailed(const PurchaseFailureDescription& description) override;

    // IPurchasingBinder: the first registered store is used.
    void RegisterStore(const std::string& name, std::shared_ptr<IStore> store) override;

    // Transactions left pending by the listener, by id.
    bool IsPending(const std::string& transactionId) const;

private:
    PurchasingService() = default;
    void Start(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
    void LetGo();

    std::weak_ptr<IStoreListener> listener_;
    std::shared_ptr<IStore> store_;
    std::vector<ProductDefinition> definitions_;
    std::vector<std::shared_ptr<Product>> products_;
    std::set<std::string> pending_;
    std::set<std::string> finished_;
    // Until the store has answered nothing else holds the service: a frame hook that does
    // nothing keeps it, and goes (with the service) when the engine ends, should that come first.
    engine::PlayerLoop::Handle keptUntilInitialized_ = 0;
    bool initialized_ = false;
};

}  // namespace purchasing
