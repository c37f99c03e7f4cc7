/*
 * Tests the purchases service that sits above the purchase manager and ties a store purchase to
 * the player's saved pending payment. The service turns bank items into the store's catalogue,
 * saves a pending payment as a purchase begins, and on the store's report either clears it or
 * attaches the product to it. The fixture wires real player, settings and store objects to the
 * loopback server, leaving the service uninitialised so that each test chooses what exists before
 * the store starts. Two short tests at the end cover the payload and the billing request data
 * built by the factories.
 */
#include "app/purchasing/PurchasesService.h"

#include "PlatformStoreFixture.h"
#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/IPendingBillingWindows.h"
#include "app/purchasing/OstrellePayload.h"
#include "app/purchasing/PaymentFactory.h"
#include "content/library/BankLibItem.h"
#include "platform/broker/MessageBroker.h"
#include "platform/json/FieldSerializer.h"
#include "platform/store/Product.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "server/game/SyncController.h"
#include "support/GameClientParts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrune::testing_purchasing {
namespace {

using ostrelle::PaymentView;

// Neither of the two callbacks is ever called, so whatever waits for an answer from the pending
// billing window stays waiting in these tests.
class NoWindows : public IPendingBillingWindows {
public:
    void ShowPendingBilling(std::function<void()>, std::function<void()>) override {}
};

BankLibItem Item(std::int32_t id, std::string storeId, float price) {
    BankLibItem item;
    item.id = id;
    item.identificator = std::move(storeId);
    item.title = "Gems";
    item.price = price;
    // Differs from the price passed in on purpose: the store shows price, while the pending
    // payment records usdPrice. Equal values would hide a mix-up of the two.
    item.usdPrice = 1.99f;
    item.preview = "bank/gems.png";
    return item;
}

class PurchasesServiceTest : public PlatformStoreFixture {
protected:
    void SetUp() override {
        PlatformStoreFixture::SetUp();
        storage = testsupport::MakeTestGameStorage();
        settings = std::make_shared<SettingsController>(storage);
        // Must equal the user id in the server's payment path, or the status request would find no
        // handler.
        settings->SetSocialId("ot-1");
        player = std::make_shared<PlayerController>(storage, std::make_shared<SyncController>());
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
        // Start is not used here. The manager stays uninitialised until the service initialises
        // it, which lets tests look at the state before the store is ready.
        manager = std::make_shared<PurchaseManager>(std::make_shared<PurchasingModuleFactory>());
        broker = std::make_shared<broker::MessageBroker<PaymentResult>>();
        service = std::make_shared<PurchasesService>(
            manager, broker, player, settings, std::make_shared<BillingCallbackFactory>(),
            std::make_shared<PaymentFactory>(), std::make_shared<NoWindows>());
    }
    void TearDown() override {
        // The service goes first, while the player and manager it was given are still alive. The
        // base fixture then releases the manager.
        service.reset();
        player->Dispose();
        PlatformStoreFixture::TearDown();
    }

    void Initialize(const std::vector<const BankLibItem*>& items) {
        bool ready = false;
        service->Initialize(items, [&ready] { ready = true; });
        ASSERT_TRUE(ready);
    }

    std::shared_ptr<GameStorageController> storage;
    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<PlayerController> player;
    std::shared_ptr<broker::MessageBroker<PaymentResult>> broker;
    std::shared_ptr<PurchasesService> service;
};

TEST_F(PurchasesServiceTest, ConstructorNamesTheFirstMissingArgument) {
    auto callbacks = std::make_shared<BillingCallbackFactory>();
    auto payments = std::make_shared<PaymentFactory>();
    auto windows = std::make_shared<NoWindows>();
    // Passes null for one argument at a time and returns the error text. An accepted null gives an
    // empty string, which matches none of the expected names.
    const auto missing = [&](int which) -> std::string {
        try {
            PurchasesService(which == 0 ? nullptr : manager, which == 1 ? nullptr : broker,
                             which == 2 ? nullptr : player, which == 3 ? nullptr : settings,
                             which == 4 ? nullptr : callbacks, which == 5 ? nullptr : payments,
                             which == 6 ? nullptr : windows);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    // The order follows the constructor's arguments, so the index selects both the null and its
    // name. With which at 1 the broker is null and the error must say "publisher".
    const char* names[] = {"purchaseManager",        "publisher",      "playerController",
                           "settingsController",     "billingCallbackFactory", "paymentFactory",
                           "windowsManager"};
    for (int which = 0; which < 7; ++which) EXPECT_EQ(missing(which), names[which]);
}

// An item without a price in the store is not an error for callers: they get the text
// "unavailable" and the number 0, both before the store is ready and for an item that was never
// sold.
TEST_F(PurchasesServiceTest, StorePricesComeFromTheBankItemsOnceTheStoreIsReady) {
    const auto sold = Item(1, "gems_1", 4.99f);
    const auto unsold = Item(2, "", 9.99f);
    EXPECT_EQ(service->GetStoreLocalizedPrice(sold), "unavailable");
    EXPECT_EQ(service->GetStoreLocalizedPriceNumber(sold), 0.0);

    // The null entry and the item with an empty identifier must not stop the rest of the
    // catalogue. The second one is logged with its bank id.
    Initialize({&sold, nullptr, &unsold});
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->GetStoreLocalizedPrice(sold), "<sprite name=\"ostrelle-gold-coin\">4.99");
    // The price is a float widened to double, about 4.9899998, so comparing with the double
    // literal 4.99 would fail.
    EXPECT_DOUBLE_EQ(service->GetStoreLocalizedPriceNumber(sold), static_cast<double>(4.99f));
    EXPECT_EQ(service->GetStoreLocalizedPrice(unsold), "unavailable");
    EXPECT_EQ(service->GetStoreLocalizedPriceNumber(unsold), 0.0);
    bool logged_missing = false;
    for (const auto& line : logged())
        logged_missing |= line.text.find("PurchasesService StoreIdentifier not exists for bank "
                                         "id=2") != std::string::npos;
    EXPECT_TRUE(logged_missing);
}

TEST_F(PurchasesServiceTest, StoreFailureClearsThePendingPaymentAndReportsAFailure) {
    const auto item = Item(1, "gems_1", 4.99f);
    Initialize({&item});
    int published = 0;
    auto subscription = broker->Subscribe([&](const PaymentResult&) { ++published; });
    PaymentView::SetOutcome(PaymentView::Outcome::Cancelled);
    std::optional<PaymentResult> result;
    service->InitiatePurchase(item, [&](const PaymentResult& r) { result = r; });
    // Checked before any frame is run: the pending payment has to be stored by the time
    // InitiatePurchase returns, so that it is there if the game stops during the payment.
    ASSERT_TRUE(player->LocalData().Billing.pendingPayment.has_value()) << "while it runs";
    EXPECT_EQ(player->LocalData().Billing.pendingPayment->StoreId(), "gems_1");
    EXPECT_FLOAT_EQ(player->LocalData().Billing.pendingPayment->Price(), 1.99f);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->Purchase.IsSuccessStatus);
    // The view was cancelled, yet the service's result holds the enum's zero value. Code listening
    // to the service cannot read the store's reason from this field.
    EXPECT_EQ(result->Purchase.FailureReason, purchasing::PurchaseFailureReason{});
    EXPECT_TRUE(result->Token.empty());
    EXPECT_FALSE(player->LocalData().Billing.pendingPayment.has_value());
    // A failure goes to the caller's callback alone. Subscribers of the broker hear nothing of it.
    EXPECT_EQ(published, 0);
}

// Before the store is ready, neither purchase fails nor calls back. There is room for one pending
// payment, so the second request overwrites the first and bank id 2 remains.
TEST_F(PurchasesServiceTest, PurchaseBeforeTheStoreIsReadyKeepsItsPendingPaymentAndWaits) {
    const auto first = Item(1, "gems_1", 4.99f);
    const auto second = Item(2, "gems_2", 9.99f);
    bool called = false;
    service->InitiatePurchase(first, [&](const PaymentResult&) { called = true; });
    service->InitiatePurchase(second, [&](const PaymentResult&) { called = true; });
    RunForReal(0.2);
    EXPECT_FALSE(called);
    ASSERT_TRUE(player->LocalData().Billing.pendingPayment.has_value());
    EXPECT_EQ(player->LocalData().Billing.pendingPayment->BankId(), 2) << "the later one";
}

TEST_F(PurchasesServiceTest, RestoredTransactionIsAttachedToTheStoredPendingPayment) {
    // Both halves of an interrupted purchase must exist before Initialize: the player's pending
    // payment, and the platform record that makes the store ask about "p-1" as it starts. The
    // first names "gems_1" and the second "17#gems_1", and they still have to be brought together.
    player->SetPendingPayment(PendingPayment(1, "gems_1", 1.99f, 0, 1));
    OstrelleRepository().SavePendingPayment({"ot-1", "17#gems_1", "p-1"});
    const auto item = Item(1, "gems_1", 4.99f);
    Initialize({&item});
    ASSERT_TRUE(RunUntil([&] { return player->LocalData().Billing.pendingPayment->Product != nullptr; }));
    EXPECT_EQ(player->LocalData().Billing.pendingPayment->Product->transactionID(), "p-1");
    // The unchanged bank id shows that the product was added to the stored payment, not that a new
    // payment replaced it.
    EXPECT_EQ(player->LocalData().Billing.pendingPayment->BankId(), 1);
}

using PaymentFactoryTest = testsupport::EngineTest;

TEST_F(PaymentFactoryTest, CallbackAndFinishPageDifferOnlyInTheirLastPart) {
    const auto payload = ::json::FromJson<OstrellePayload>(
        PaymentFactory().CreatePayload("ot-1", Item(1, "gems_1", 4.99f), "17"));
    EXPECT_EQ(payload.UserId, "ot-1");
    EXPECT_EQ(payload.Libver, "17");
    ASSERT_TRUE(payload.CallbackUrl.ends_with("/billing.callback"));
    ASSERT_TRUE(payload.FinishPageUrl.ends_with("/billing.finishPage"));
    // The two numbers are the lengths of "billing.callback" (16) and "billing.finishPage" (18).
    // Cutting them off leaves both addresses ending in the same slash, so everything before the
    // last part is compared.
    EXPECT_EQ(payload.CallbackUrl.substr(0, payload.CallbackUrl.size() - 16),
              payload.FinishPageUrl.substr(0, payload.FinishPageUrl.size() - 18));
    EXPECT_TRUE(payload.CallbackUrl.starts_with("https://"));
    EXPECT_TRUE(payload.ImageUrl.ends_with("bank/gems.png"));
}

// The token does not depend on the product, so it cannot be used to tell purchases apart. The bank
// id is 0 here, as the factory is given a product and no bank item.
TEST(BillingCallbackFactory, EveryPurchaseCarriesTheSameToken) {
    const auto product = std::make_shared<purchasing::Product>(
        purchasing::ProductDefinition("gems_1", purchasing::ProductType::Consumable),
        purchasing::ProductMetadata{}, true);
    const auto data = BillingCallbackFactory().CreateRequestData(product);
    EXPECT_EQ(data.purchaseToken, "JITJU_HEGAPGYM_XI");
    EXPECT_EQ(data.productStoreSpecificId, "gems_1");
    EXPECT_EQ(data.bankId, 0);
}

}  // namespace
}  // namespace kestrune::testing_purchasing
