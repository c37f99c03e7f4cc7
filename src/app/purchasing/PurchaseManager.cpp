/*
 * Stands between the store service and the game: requests go down through the store controller,
 * and the listener calls come back as one-shot callbacks. The controller arrives in OnInitialized,
 * and its presence is what IsInitialized tests, so purchases, confirmations and lookups do nothing
 * useful before that. Each callback slot is emptied before its function runs, which lets that
 * function set the next one.
 */
#include "app/purchasing/PurchaseManager.h"

#include "app/purchasing/PurchasingModuleFactory.h"
#include "core/logging/Debug.h"
#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/IPurchasingModule.h"
#include "platform/store/IStoreController.h"
#include "platform/store/Product.h"
#include "platform/store/PurchasingService.h"

#include <utility>

namespace kestrune {

PurchaseManager::PurchaseManager(std::shared_ptr<PurchasingModuleFactory> moduleFactory)
    : _moduleFactory(std::move(moduleFactory)) {}

void PurchaseManager::Initialize(const std::vector<CatalogueEntry>& products,
                                 std::function<void()> callback) {
    // Stored before the service starts, so that a report made during the call below already finds
    // it.
    _initializeCallback = std::move(callback);
    auto builder = purchasing::ConfigurationBuilder::Instance(_moduleFactory->Create(products));
    for (const auto& entry : products) builder.AddProduct(entry.first.id, entry.first.type);
    // weak_from_this is empty unless a shared pointer owns this object, and the service would then
    // have no listener to call.
    purchasing::PurchasingService::Initialize(weak_from_this(), builder);
}

void PurchaseManager::InitiatePurchase(const std::string& productId, const std::string& payload,
                                       std::function<void(const PurchaseResult&)> callback) {
    if (!IsInitialized()) return;
    // Replaces whatever callback is set, including one added with AddPurchaseCallback; the next
    // report goes to this purchase alone.
    _purchaseCallback = std::move(callback);
    _storeController->InitiatePurchase(productId, payload);
}

void PurchaseManager::ConfirmPendingPurchase(const std::string& productId) {
    if (!IsInitialized()) return;
    // Looks the product up by its catalogue id, whereas TryGetProduct searches by the store's own
    // id.
    _storeController->ConfirmPendingPurchase(_storeController->WithID(productId));
}

void PurchaseManager::ConfirmPendingPurchase(const std::shared_ptr<purchasing::Product>& product) {
    if (!IsInitialized()) return;
    _storeController->ConfirmPendingPurchase(product);
}

bool PurchaseManager::TryGetProduct(const std::string& storeSpecificId,
                                    std::shared_ptr<purchasing::Product>& product) const {
    // Emptied first, so that a caller reusing a variable never sees the product of an earlier
    // lookup.
    product.reset();
    if (!IsInitialized()) return false;
    product = _storeController->WithStoreSpecificID(storeSpecificId);
    return true;
}

void PurchaseManager::AddPurchaseCallback(std::function<void(const PurchaseResult&)> callback) {
    if (!_purchaseCallback) {
        _purchaseCallback = std::move(callback);
        return;
    }
    // The old callback is moved into the new function before the slot is assigned, so the function
    // doesn't call itself. Adding B after A runs A, then B, for the same report, and both are then
    // cleared.
    _purchaseCallback = [first = std::move(_purchaseCallback),
                         second = std::move(callback)](const PurchaseResult& result) {
        first(result);
        if (second) second(result);
    };
}

void PurchaseManager::OnInitialized(std::shared_ptr<purchasing::IStoreController> controller,
                                    std::shared_ptr<purchasing::IExtensionProvider> extensions) {
    _storeController = std::move(controller);
    _extensionProvider = std::move(extensions);
    // Runs after the controller is stored, so the callback already sees IsInitialized as true.
    RunInitializeCallback();
}

void PurchaseManager::OnInitializeFailed(purchasing::InitializationFailureReason reason,
                                         const std::string& message) {
    vornhald::debugging::Debug::LogError("PurchaseManager-OnInitializeFailed-" +
                                         std::to_string(static_cast<int>(reason)) + " " + message);
    // The callback runs on failure too, so that its owner doesn't wait forever; it can tell the
    // cases apart by IsInitialized.
    RunInitializeCallback();
}

purchasing::PurchaseProcessingResult PurchaseManager::ProcessPurchase(
    const purchasing::PurchaseEventArgs& purchaseEvent) {
    const auto product = purchaseEvent.purchasedProduct;
    RunPurchaseCallback(PurchaseResult{true, product, {}});
    // Pending keeps the transaction open at the store until ConfirmPendingPurchase is called,
    // which leaves time for the game server to answer. A product without a transaction id is
    // completed at once. The purchase callback has already run by this point.
    return product && !product->transactionID().empty()
               ? purchasing::PurchaseProcessingResult::Pending
               : purchasing::PurchaseProcessingResult::Complete;
}

void PurchaseManager::OnPurchaseFailed(const std::shared_ptr<purchasing::Product>& product,
                                       purchasing::PurchaseFailureReason reason) {
    static_cast<void>(product);
    // The product is dropped on purpose: a failed result carries only its reason.
    RunPurchaseCallback(PurchaseResult{false, nullptr, reason});
}

void PurchaseManager::OnPurchaseFailed(
    const std::shared_ptr<purchasing::Product>& product,
    const purchasing::PurchaseFailureDescription& failureDescription) {
    OnPurchaseFailed(product, failureDescription.reason);
}

void PurchaseManager::RunInitializeCallback() {
    // Cleared before it runs, so that a callback that initialises again keeps its own.
    auto callback = std::exchange(_initializeCallback, nullptr);
    if (callback) callback();
}

void PurchaseManager::RunPurchaseCallback(const PurchaseResult& result) {
    // A callback that starts another purchase fills the slot again, and that new callback must
    // survive this call.
    auto callback = std::exchange(_purchaseCallback, nullptr);
    if (callback) callback(result);
}

}  // namespace kestrune
