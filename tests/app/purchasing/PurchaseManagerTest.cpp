/*
 * Checks how the purchase manager handles callbacks and finished transactions, with the real store
 * module beneath it and the loopback server as the platform. One callback slot is at the centre:
 * AddPurchaseCallback extends it, InitiatePurchase replaces it, and the first report runs and
 * empties it. Most waits look for a request or result, but where nothing may happen the test lets
 * real time pass and then checks that counters are unchanged. Some tests call the manager's
 * store-facing methods directly instead of going through a payment.
 */
#include "app/purchasing/PurchaseManager.h"

#include "PlatformStoreFixture.h"
#include "platform/store/Product.h"

#include <gtest/gtest.h>

namespace kestrune::testing_purchasing {
namespace {

using ostrelle::PaymentView;
using PurchaseManagerTest = PlatformStoreFixture;

// Without Initialize a purchase is dropped quietly: no exception, no callback and no request to
// the platform.
TEST_F(PurchaseManagerTest, BeforeInitialisationNothingStartsAndNoProductIsFound) {
    manager = std::make_shared<PurchaseManager>(std::make_shared<PurchasingModuleFactory>());
    bool called = false;
    manager->InitiatePurchase("gems_1", Payload("ot-1"), [&](const PurchaseResult&) {
        called = true;
    });
    std::shared_ptr<purchasing::Product> product;
    EXPECT_FALSE(manager->TryGetProduct("gems_1", product));
    EXPECT_EQ(product, nullptr);
    EXPECT_FALSE(manager->IsInitialized());
    RunForReal(0.2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(platform.requests().empty());

    Start();
    EXPECT_TRUE(manager->TryGetProduct("gems_1", product));
    ASSERT_NE(product, nullptr);
    // True here means that the store is ready, not that the product exists. An unknown id clears
    // the out parameter, which still held gems_1 from the call above, so callers must also test
    // the pointer.
    EXPECT_TRUE(manager->TryGetProduct("unknown", product));
    EXPECT_EQ(product, nullptr);
}

TEST_F(PurchaseManagerTest, StoreWithoutTheCatalogueFails) {
    auto module = OstrelleStoreModule::Instance({});
    // The module object outlives the reset because this test holds it, but the catalogue lives in
    // the static state. Creating a store afterwards therefore finds no products and throws.
    OstrelleStoreModule::ResetClassState();
    try {
        module->InstantiateStore();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "OstrelleStoreModule-_products is null");
    }
}

TEST_F(PurchaseManagerTest, PurchaseCallbackRunsForTheFirstReportOnlyAndReplacesTheStandingOne) {
    Start();
    int standing = 0;
    // This callback never runs: the one passed to InitiatePurchase below takes its place instead
    // of joining it.
    manager->AddPurchaseCallback([&](const PurchaseResult&) { ++standing; });
    int purchases = 0;
    PaymentView::SetOutcome(PaymentView::Outcome::Cancelled);
    manager->InitiatePurchase("gems_1", Payload("ot-1"), [&](const PurchaseResult& result) {
        ++purchases;
        EXPECT_FALSE(result.IsSuccessStatus);
    });
    ASSERT_TRUE(RunUntil([&] { return purchases == 1; }));
    // A second report of the store reaches nobody.
    PaymentView::SetOutcome(PaymentView::Outcome::Paid);
    const auto asked = Requests("/ostrelle/v1/users/ot-1/payments/p-1").size();
    // The null callback adds no new listener, and the purchase callback was used up by the first
    // report, so the paid result has nobody to go to.
    manager->InitiatePurchase("gems_1", Payload("ot-1"), nullptr);
    ASSERT_TRUE(RunUntil(
        [&] { return Requests("/ostrelle/v1/users/ot-1/payments/p-1").size() > asked; }));
    // The wait above ends when the status request reaches the server. The answer still has to
    // travel back and be processed before the counters mean anything.
    RunForReal(0.3);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(standing, 0);
}

TEST_F(PurchaseManagerTest, AddedCallbacksBothRun) {
    Start();
    std::vector<int> order;
    // Added callbacks are chained and run in the order they were added, unlike the one handed to
    // InitiatePurchase.
    manager->AddPurchaseCallback([&](const PurchaseResult&) { order.push_back(1); });
    manager->AddPurchaseCallback([&](const PurchaseResult&) { order.push_back(2); });
    PaymentView::SetOutcome(PaymentView::Outcome::Cancelled);
    // The store's failure report goes to whatever callback stands.
    manager->OnPurchaseFailed(nullptr, purchasing::PurchaseFailureReason::Unknown);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    manager->OnPurchaseFailed(nullptr, purchasing::PurchaseFailureReason::Unknown);
    EXPECT_EQ(order.size(), 2u) << "cleared after it ran";
}

TEST_F(PurchaseManagerTest, ConfirmedTransactionIsNotProcessedAgain) {
    Start();
    std::shared_ptr<purchasing::Product> product;
    manager->AddPurchaseCallback(
        [&](const PurchaseResult& result) { product = result.PurchasedProduct; });
    // An event without a product is answered Complete instead of raising an error.
    ASSERT_EQ(manager->ProcessPurchase({nullptr}), purchasing::PurchaseProcessingResult::Complete);
    PaymentView::SetOutcome(PaymentView::Outcome::Paid);
    manager->InitiatePurchase("gems_1", Payload("ot-1"),
                              [&](const PurchaseResult& result) { product = result.PurchasedProduct; });
    ASSERT_TRUE(RunUntil([&] { return product != nullptr; }));
    EXPECT_EQ(product->transactionID(), "p-1");
    // Confirming is what marks transaction "p-1" as finished. From here on the manager must not
    // report that id again.
    manager->ConfirmPendingPurchase(product);
    int later = 0;
    manager->AddPurchaseCallback([&](const PurchaseResult&) { ++later; });
    // The next start would report p-1 again: a new process, so a new service; within this one
    // the confirmed transaction stays finished.
    PaymentView::SetOutcome(PaymentView::Outcome::Paid);
    // The server gives "p-1" to every posted payment, so this paid purchase comes back under the
    // confirmed id and must not be reported to its callback.
    manager->InitiatePurchase("gems_1", Payload("ot-1"), [&](const PurchaseResult&) { ++later; });
    // Silence is the expected outcome and offers no event to wait for, so a fixed time is given
    // for the whole exchange.
    RunForReal(0.5);
    EXPECT_EQ(later, 0) << "the platform gave the same payment id again";
}

}  // namespace
}  // namespace kestrune::testing_purchasing
