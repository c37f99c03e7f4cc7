#include "platform/store/PurchasingService.h"

#include "platform/engine/core/PlayerLoop.h"
#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/IPurchasingBinder.h"
#include "platform/store/IPurchasingModule.h"
#include "platform/store/IStore.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/Product.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace purchasing;

// A store that sells what it is told to and reports only when the test says so.
class ScriptedStore : public IStore {
public:
    void Initialize(std::weak_ptr<IStoreCallback> given) override { callback = given; }
    void RetrieveProducts(const std::vector<ProductDefinition>& products) override {
        std::vector<ProductDescription> descriptions;
        for (const auto& product : products) {
            if (product.storeSpecificId == "missing") continue;
            ProductDescription description;
            description.storeSpecificId = product.storeSpecificId;
            description.metadata.localizedPrice = 2.5;
            descriptions.push_back(description);
        }
        callback.lock()->OnProductsRetrieved(descriptions);
    }
    void Purchase(const ProductDefinition& product, const std::string& payload) override {
        purchases.push_back(product.storeSpecificId + " " + payload);
    }
    void FinishTransaction(const ProductDefinition&, const std::string& id) override {
        finished.push_back(id);
    }

    std::weak_ptr<IStoreCallback> callback;
    std::vector<std::string> purchases;
    std::vector<std::string> finished;
};

class Module : public IPurchasingModule {
public:
    explicit Module(std::shared_ptr<IStore> store) : store(std::move(store)) {}
    void Configure(IPurchasingBinder& binder) override { binder.RegisterStore("Test", store); }
    std::shared_ptr<IStore> store;
};

class Listener : public IStoreListener {
public:
    void OnInitialized(std::shared_ptr<IStoreController> given,
                       std::shared_ptr<IExtensionProvider>) override {
        controller = given;
        ++initialized;
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        failedInit = reason;
        ++initFailures;
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& event) override {
        processed.push_back(event.purchasedProduct);
        return result;
    }
    void OnPurchaseFailed(const std::shared_ptr<Product>&, PurchaseFailureReason reason) override {
        failures.push_back(reason);
    }
    void OnPurchaseFailed(const std::shared_ptr<Product>&,
                          const PurchaseFailureDescription& description) override {
        failures.push_back(description.reason);
    }

    std::shared_ptr<IStoreController> controller;
    int initialized = 0;
    int initFailures = 0;
    InitializationFailureReason failedInit{};
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    std::vector<std::shared_ptr<Product>> processed;
    std::vector<PurchaseFailureReason> failures;
};

class PurchasingServiceTest : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& ids) {
        auto builder = ConfigurationBuilder::Instance(std::make_shared<Module>(store));
        for (const auto& id : ids) builder.AddProduct(id, ProductType::Consumable);
        PurchasingService::Initialize(listener, builder);
    }
    IStoreCallback& Store() { return *store->callback.lock(); }

    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(PurchasingServiceTest, InitialisesWithTheProductsTheStoreOffers) {
    Start({"gems_1", "missing"});
    ASSERT_EQ(listener->initialized, 1);
    ASSERT_EQ(listener->controller->products().size(), 2u);
    const auto gems = listener->controller->WithStoreSpecificID("gems_1");
    ASSERT_NE(gems, nullptr);
    EXPECT_TRUE(gems->availableToPurchase());
    EXPECT_DOUBLE_EQ(gems->metadata().localizedPrice, 2.5);
    EXPECT_FALSE(listener->controller->WithID("missing")->availableToPurchase());
    EXPECT_EQ(listener->controller->WithID("other"), nullptr);
}

TEST_F(PurchasingServiceTest, FailsToInitialiseWhenTheStoreOffersNothing) {
    Start({"missing"});
    EXPECT_EQ(listener->initialized, 0);
    EXPECT_EQ(listener->initFailures, 1);
    EXPECT_EQ(listener->failedInit, InitializationFailureReason::NoProductsAvailable);
}

TEST_F(PurchasingServiceTest, PendingPurchaseIsFinishedOnceConfirmedAndNeverProcessedAgain) {
    Start({"gems_1"});
    listener->controller->InitiatePurchase("gems_1", "payload");
    ASSERT_EQ(store->purchases, std::vector<std::string>{"gems_1 payload"});

    Store().OnPurchaseSucceeded("gems_1", "", "tx-1");
    ASSERT_EQ(listener->processed.size(), 1u);
    const auto product = listener->processed[0];
    EXPECT_EQ(product->transactionID(), "tx-1");
    EXPECT_TRUE(store->finished.empty()) << "left pending by the listener";
    auto* service = dynamic_cast<PurchasingService*>(listener->controller.get());
    EXPECT_TRUE(service->IsPending("tx-1"));

    listener->controller->ConfirmPendingPurchase(product);
    EXPECT_EQ(store->finished, std::vector<std::string>{"tx-1"});
    EXPECT_FALSE(service->IsPending("tx-1"));

    // The store repeats itself: finished again, not processed again.
    Store().OnPurchaseSucceeded("gems_1", "", "tx-1");
    EXPECT_EQ(listener->processed.size(), 1u);
    EXPECT_EQ(store->finished.size(), 2u);
}

TEST_F(PurchasingServiceTest, CompletedPurchaseIsFinishedAtOnce) {
    listener->result = PurchaseProcessingResult::Complete;
    Start({"gems_1"});
    Store().OnPurchaseSucceeded("gems_1", "", "tx-2");
    EXPECT_EQ(store->finished, std::vector<std::string>{"tx-2"});
}

TEST_F(PurchasingServiceTest, ReportOfAProductOutsideTheCatalogueIsProcessedAsItsOwnProduct) {
    Start({"gems_1"});
    Store().OnPurchaseSucceeded("17#gems_1", "", "tx-3");
    ASSERT_EQ(listener->processed.size(), 1u);
    EXPECT_EQ(listener->processed[0]->definition().storeSpecificId, "17#gems_1");
    EXPECT_EQ(listener->processed[0]->transactionID(), "tx-3");
}

TEST_F(PurchasingServiceTest, FailuresReachTheListener) {
    Start({"gems_1", "missing"});
    listener->controller->InitiatePurchase("missing", "");
    listener->controller->InitiatePurchase("unknown", "");
    Store().OnPurchaseFailed({"gems_1", PurchaseFailureReason::UserCancelled, ""});
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(listener->failures,
              (std::vector<PurchaseFailureReason>{PurchaseFailureReason::ProductUnavailable,
                                                  PurchaseFailureReason::ProductUnavailable,
                                                  PurchaseFailureReason::UserCancelled}));
}

// A store that never answers (the game quits while the products are on their way): nothing but
// the engine's frame loop keeps the service waiting for it, and the service goes when the engine
// ends, with its store, rather than holding itself for good.
class SilentStore : public IStore {
public:
    void Initialize(std::weak_ptr<IStoreCallback>) override {}
    void RetrieveProducts(const std::vector<ProductDefinition>&) override {}
    void Purchase(const ProductDefinition&, const std::string&) override {}
    void FinishTransaction(const ProductDefinition&, const std::string&) override {}
};

TEST(PurchasingServiceEndTest, AServiceWaitingForItsStoreGoesWhenTheEngineEnds) {
    auto listener = std::make_shared<Listener>();
    std::weak_ptr<IStore> store;
    std::weak_ptr<PurchasingService> service;
    {
        auto silent = std::make_shared<SilentStore>();
        store = silent;
        auto builder = ConfigurationBuilder::Instance(std::make_shared<Module>(silent));
        builder.AddProduct("gems", ProductType::Consumable);
        service = PurchasingService::Initialize(listener, builder);
    }
    EXPECT_FALSE(service.expired()) << "kept while the store may still answer";
    engine::PlayerLoop::Clear();
    EXPECT_TRUE(service.expired());
    EXPECT_TRUE(store.expired());
    EXPECT_EQ(listener->initialized + listener->initFailures, 0);
}

}  // namespace
