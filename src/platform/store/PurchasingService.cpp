/*
 * Runs a store's setup and then its purchases, passing outcomes to a listener held only weakly.
 * Initialize lets the module register a store, gives that store this object as its callback and
 * asks it for the catalogue; the first answer, good or bad, ends setup. Purchases then go out
 * through InitiatePurchase and come back through OnPurchaseSucceeded or OnPurchaseFailed.
 * Confirming a transaction moves its id from pending_ to finished_, and finished_ is what
 * recognises a repeated report.
 */
#include "platform/store/PurchasingService.h"

#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/IPurchasingModule.h"
#include "platform/store/IStore.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/Product.h"

#include <algorithm>
#include <utility>

namespace purchasing {

std::shared_ptr<PurchasingService> PurchasingService::Initialize(
    std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
    std::shared_ptr<PurchasingService> service(new PurchasingService());
    service->Start(std::move(listener), builder);
    return service;
}

void PurchasingService::Start(std::weak_ptr<IStoreListener> listener,
                              const ConfigurationBuilder& builder) {
    listener_ = std::move(listener);
    definitions_ = builder.products();
    // The empty hook's capture owns the service. shared_from_this needs an existing shared_ptr, so
    // this runs here, after Initialize has made one, and can't move into the constructor.
    keptUntilInitialized_ =
        engine::PlayerLoop::Add(engine::LoopPhase::EndOfFrame, [self = shared_from_this()] {});
    try {
        builder.module()->Configure(*this);
    } catch (...) {
        // Without this the hook would keep a half-started service alive after the exception has
        // left Initialize.
        LetGo();
        throw;
    }
    if (!store_) {
        OnSetupFailed(InitializationFailureReason::PurchasingUnavailable,
                      "no store was registered");
        return;
    }
    store_->Initialize(std::weak_ptr<IStoreCallback>(shared_from_this()));
    // The store may have reported a failure from inside Initialize; setup is then over and the
    // catalogue is not requested.
    if (!initialized_ && keptUntilInitialized_ != 0) store_->RetrieveProducts(definitions_);
}

void PurchasingService::LetGo() {
    if (keptUntilInitialized_ == 0) return;
    // Removing the hook may drop the last reference to the service, so the handle is zeroed first
    // and no member is touched afterwards.
    engine::PlayerLoop::Remove(std::exchange(keptUntilInitialized_, 0));
}

void PurchasingService::RegisterStore(const std::string& name, std::shared_ptr<IStore> store) {
    static_cast<void>(name);
    // A null store is ignored and leaves the place free for a later one; the name plays no part in
    // the choice.
    if (store_ || !store) return;
    store_ = std::move(store);
}

std::shared_ptr<Product> PurchasingService::WithStoreSpecificID(const std::string& id) const {
    for (const auto& product : products_) {
        if (product->definition().storeSpecificId == id) return product;
    }
    return nullptr;
}

std::shared_ptr<Product> PurchasingService::WithID(const std::string& id) const {
    for (const auto& product : products_) {
        if (product->definition().id == id) return product;
    }
    // Store ids are tried only after every product's own id. If A has store id "x" and B has id
    // "x", WithID("x") gives B even when A comes first.
    return WithStoreSpecificID(id);
}

void PurchasingService::OnSetupFailed(InitializationFailureReason reason,
                                      const std::string& message) {
    if (initialized_) return;
    // Marks setup as ended, on failure as well as success. It is set before the listener is
    // called, so a report made from inside that call is ignored.
    initialized_ = true;
    // LetGo may release the only other owner while listener_ is still to be read.
    const std::shared_ptr<PurchasingService> keep = shared_from_this();
    LetGo();
    if (auto listener = listener_.lock()) listener->OnInitializeFailed(reason, message);
}

void PurchasingService::OnProductsRetrieved(const std::vector<ProductDescription>& products) {
    if (initialized_) return;
    // Walking the definitions keeps products_ in catalogue order and drops descriptions that match
    // none. For definitions a, b, c and an answer of c, a, the result is a and c available and b
    // unavailable with empty metadata.
    for (const auto& definition : definitions_) {
        const auto found = std::find_if(products.begin(), products.end(), [&](const auto& d) {
            return d.storeSpecificId == definition.storeSpecificId;
        });
        if (found == products.end()) {
            products_.push_back(std::make_shared<Product>(definition, ProductMetadata{}, false));
            continue;
        }
        auto product = std::make_shared<Product>(definition, found->metadata, true);
        product->SetTransaction(found->transactionId, found->receipt);
        products_.push_back(std::move(product));
    }
    // One available product is enough to succeed. An empty catalogue fails, since any_of over
    // nothing is false.
    const bool any = std::any_of(products_.begin(), products_.end(), [](const auto& product) {
        return product->availableToPurchase();
    });
    if (!any) {
        OnSetupFailed(InitializationFailureReason::NoProductsAvailable,
                      "the store offers none of the products");
        return;
    }
    initialized_ = true;
    const std::shared_ptr<PurchasingService> keep = shared_from_this();
    LetGo();
    if (auto listener = listener_.lock()) listener->OnInitialized(keep, keep);
}

void PurchasingService::InitiatePurchase(const std::string& productId, const std::string& payload) {
    InitiatePurchase(WithID(productId), payload);
}

void PurchasingService::InitiatePurchase(const std::shared_ptr<Product>& product,
                                         const std::string& payload) {
    // An id that WithID can't find arrives here as null, so the listener may be given a null
    // product.
    if (!product || !product->availableToPurchase()) {
        auto listener = listener_.lock();
        if (listener)
            listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    store_->Purchase(product->definition(), payload);
}

void PurchasingService::ConfirmPendingPurchase(const std::shared_ptr<Product>& product) {
    // With no transaction id there is nothing to finish, and the store is not called.
    if (!product || product->transactionID().empty()) return;
    const std::string transactionId = product->transactionID();
    pending_.erase(transactionId);
    // Recorded before the store is called, so a report it makes from inside FinishTransaction
    // already counts as a repeat.
    finished_.insert(transactionId);
    store_->FinishTransaction(product->definition(), transactionId);
}

bool PurchasingService::IsPending(const std::string& transactionId) const {
    return pending_.count(transactionId) > 0;
}

void PurchasingService::OnPurchaseSucceeded(const std::string& storeSpecificId,
                                            const std::string& receipt,
                                            const std::string& transactionId) {
    auto product = WithStoreSpecificID(storeSpecificId);
    if (!product) {
        // A product the catalogue does not list (a store may name its products its own way):
        // it is processed all the same, as a product of its own.
        product = std::make_shared<Product>(
            ProductDefinition(storeSpecificId, ProductType::NonConsumable), ProductMetadata{},
            true);
    }
    // Once "t1" is finished, a second report of "t1" only tells the store to finish it again. An
    // empty id can't be matched, and an id that is merely pending goes to the listener again.
    if (!transactionId.empty() && finished_.count(transactionId) > 0) {
        // Already processed and finished: the store only repeats itself.
        store_->FinishTransaction(product->definition(), transactionId);
        return;
    }
    // Must come before ProcessPurchase: ConfirmPendingPurchase reads the id from the product and
    // would return early without it.
    product->SetTransaction(transactionId, receipt);
    auto listener = listener_.lock();
    if (!listener) return;
    const auto result = listener->ProcessPurchase(PurchaseEventArgs{product});
    if (result == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    } else if (!transactionId.empty()) {
        pending_.insert(transactionId);
    }
}

void PurchasingService::OnPurchaseFailed(const PurchaseFailureDescription& description) {
    auto listener = listener_.lock();
    if (!listener) return;
    // The product is null when the id is not in the catalogue; the description still carries that
    // id.
    listener->OnPurchaseFailed(WithStoreSpecificID(description.productId), description);
}

}  // namespace purchasing
