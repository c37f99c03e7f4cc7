/*
 * Takes a bank item from catalogue entry to credited purchase through a chain of callbacks.
 * InitiatePurchase records the pending payment and starts the store, OnStorePurchase takes the
 * store's report, SendBillingComplete asks the game server, and OnBillingAnswer acts on the status
 * it returns. The pending payment in the player's data is the state shared with a restore in a
 * later session, so it is set before the store is called and cleared once the purchase is credited
 * or refused. Callbacks that come back later first check that the service still exists.
 */
#include "app/purchasing/PurchasesService.h"

#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/CatalogueEntry.h"
#include "app/purchasing/IPendingBillingWindows.h"
#include "app/purchasing/PaymentFactory.h"
#include "app/purchasing/PurchaseManager.h"
#include "app/purchasing/SafetyProduct.h"
#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/plugins/webview/WebView.h"
#include "core/utils/TimeUtil.h"
#include "platform/broker/IPublisher.h"
#include "platform/store/Product.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "server/game/GameRequestController.h"
#include "server/game/PingController.h"
#include "server/responses/BillingCompleteResponse.h"

#include <fmt/format.h>

#include <stdexcept>

namespace kestrune {
namespace {

// The name becomes the text of the exception, which is how the caller learns which argument was
// null.
template <class T>
void Require(const std::shared_ptr<T>& argument, const char* name) {
    if (!argument) throw std::invalid_argument(name);
}

}  // namespace

PurchasesService::PurchasesService(std::shared_ptr<PurchaseManager> purchaseManager,
                                   std::shared_ptr<broker::IPublisher<PaymentResult>> publisher,
                                   std::shared_ptr<PlayerController> playerController,
                                   std::shared_ptr<SettingsController> settingsController,
                                   std::shared_ptr<BillingCallbackFactory> billingCallbackFactory,
                                   std::shared_ptr<PaymentFactory> paymentFactory,
                                   std::shared_ptr<IPendingBillingWindows> windowsManager)
    : _purchaseManager(std::move(purchaseManager)),
      _publisher(std::move(publisher)),
      _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)),
      _billingCallbackFactory(std::move(billingCallbackFactory)),
      _paymentFactory(std::move(paymentFactory)),
      _windowsManager(std::move(windowsManager)) {
    // Tests the members and not the parameters, which are empty after the moves above. The first
    // failure ends the construction.
    Require(_purchaseManager, "purchaseManager");
    Require(_publisher, "publisher");
    Require(_playerController, "playerController");
    Require(_settingsController, "settingsController");
    Require(_billingCallbackFactory, "billingCallbackFactory");
    Require(_paymentFactory, "paymentFactory");
    Require(_windowsManager, "windowsManager");
}

bool PurchasesService::IsInitialized() const { return _purchaseManager->IsInitialized(); }

// Fetched on each use and not kept, so callers have to test for null each time.
kestrune::GameRequestController* PurchasesService::GameRequestController() const {
    return kestrune::GameRequestController::Instance();
}

void PurchasesService::Initialize(const std::vector<const BankLibItem*>& bankItems,
                                  std::function<void()> callback) {
    std::vector<CatalogueEntry> catalogue;
    for (const auto* item : bankItems) {
        // Items that can't be sold are left out without stopping the rest: of three entries, one
        // null and one without an identifier, one product is registered and one error is logged.
        if (item == nullptr) continue;
        if (item->identificator.empty()) {
            vornhald::debugging::Debug::LogError(fmt::format(
                "{0} {1} not exists for bank id={2}", "PurchasesService", "StoreIdentifier",
                item->id));
            continue;
        }
        catalogue.push_back(_paymentFactory->CreateProduct(*item));
    }
    // _alive is owned by this object alone, so the weak pointer expires when the service is
    // destroyed. The callbacks below hold a raw `this` and must test it before they use any
    // member.
    std::weak_ptr<int> alive = _alive;
    // Added before the store is initialised, because unfinished transactions may be reported as
    // the store starts and would otherwise find no callback.
    _purchaseManager->AddPurchaseCallback([this, alive](const PurchaseResult& result) {
        if (!alive.expired()) OnRestoringTransaction(result);
    });
    _purchaseManager->Initialize(catalogue, std::move(callback));
}

void PurchasesService::InitiatePurchase(const BankLibItem& bankItem,
                                        std::function<void(const PaymentResult&)> callback) {
    if (vornhald::plugins::WebView::WebGl::IsFullscreenMode("CANVAS"))
        vornhald::plugins::WebView::WebGl::ExitFullscreen();
    // Recorded before the store is asked, so that a payment made just before the game closes still
    // has a bank id to be settled under. The session id and last request stamp are those of the
    // moment the purchase starts.
    _playerController->SetPendingPayment(
        PendingPayment(bankItem.id, bankItem.identificator, bankItem.usdPrice,
                       PingController::Instance().LastRequestStamp(),
                       _playerController->LocalData().SessionId));
    const std::string payload = _paymentFactory->CreatePayload(
        _settingsController->SocialId(), bankItem, _playerController->GetCurrentLibver());
    const Sale sale{bankItem.id, bankItem.identificator, bankItem.price, bankItem.priceTargeting};
    std::weak_ptr<int> alive = _alive;
    // The sale is captured by value, as the store may report long after `bankItem` has gone.
    _purchaseManager->InitiatePurchase(
        bankItem.identificator, payload,
        [this, alive, sale, callback = std::move(callback)](const PurchaseResult& result) {
            if (!alive.expired()) OnStorePurchase(sale, result, callback);
        });
}

void PurchasesService::OnStorePurchase(const Sale& sale, const PurchaseResult& result,
                                       const std::function<void(const PaymentResult&)>& callback) {
    // Nothing was paid, so there is nothing to restore later: the pending payment is removed and
    // the caller gets a default result, whose Purchase reads as unsuccessful.
    if (!result.IsSuccessStatus) {
        _playerController->ClearPendingPayment(sale.id);
        if (callback) callback(PaymentResult{});
        return;
    }
    if (GameRequestController() == nullptr)
        throw std::logic_error("GameRequestController not injected in PurchasesService");
    // The token is taken out here, once, and then travels with the sale through each further
    // request.
    const auto data = _billingCallbackFactory->CreateRequestData(result.PurchasedProduct);
    SendBillingComplete(sale, result, data.purchaseToken, callback);
}

// Called for the first request and again after a "pending" answer, so it takes the whole state of
// the purchase as arguments and checks the request controller anew.
void PurchasesService::SendBillingComplete(const Sale& sale, const PurchaseResult& purchase,
                                           const std::string& token,
                                           std::function<void(const PaymentResult&)> callback) {
    auto* requests = GameRequestController();
    if (requests == nullptr)
        throw std::logic_error("GameRequestController not injected in PurchasesService");
    // A purchase without a product is sent with an empty transaction id.
    const std::string transactionId =
        purchase.PurchasedProduct ? purchase.PurchasedProduct->transactionID() : std::string();
    std::weak_ptr<int> alive = _alive;
    requests->BillingCompleteRequest(
        sale.id, transactionId,
        [this, alive, sale, purchase, token,
         callback = std::move(callback)](const BillingCompleteResponse& answer) {
            if (!alive.expired()) OnBillingAnswer(sale, purchase, token, answer, callback);
        });
}

void PurchasesService::OnBillingAnswer(const Sale& sale, const PurchaseResult& purchase,
                                       const std::string& token,
                                       const BillingCompleteResponse& answer,
                                       const std::function<void(const PaymentResult&)>& callback) {
    // The credit happens only in this branch, after the server accepted the transaction.
    if (answer.status == "ok") {
        PaymentResult result;
        result.Purchase = purchase;
        result.Drops = answer.drop.value_or(std::vector<ResponseDrop>{});
        result.Token = token;
        // Closes the transaction that ProcessPurchase left open at the store. Doing this before
        // the server's "ok" would give up the store's report, on which a later restore depends.
        _purchaseManager->ConfirmPendingPurchase(purchase.PurchasedProduct);
        _playerController->ClearPendingPayment(sale.id);
        // Published before the caller's own callback is run; both get the same result, drops and
        // token included.
        _publisher->Publish(result);
        // The history entry uses the prices captured at the start of the purchase, so a library
        // change in between doesn't alter what is recorded.
        BillingData::BillingItem item;
        item.timestamp = vornhald::utils::TimeUtil::GetTimestamp();
        item.platform = vornhald::device::OperatingSystem::ExternalPlatformName();
        item.bankId = sale.id;
        item.price = sale.price;
        item.priceTargeting = sale.priceTargeting;
        _playerController->AddBilling(item);
        if (callback) callback(result);
        return;
    }
    if (answer.status == "pending") {
        std::weak_ptr<int> alive = _alive;
        // The window gets a function that sends the same request again, with the same sale,
        // product and token. The answer returns to this method, so the round can repeat while the
        // server says "pending". The pending payment stays in place and the caller hears nothing
        // yet.
        _windowsManager->ShowPendingBilling(nullptr, [this, alive, sale, purchase, token,
                                                      callback] {
            if (!alive.expired()) SendBillingComplete(sale, purchase, token, callback);
        });
        return;
    }
    if (answer.status == "error") {
        // A refused purchase must not be offered for restoring again, so its record goes before
        // the caller gets the default result.
        _playerController->ClearPendingPayment(sale.id);
        if (callback) callback(PaymentResult{});
    }
}

void PurchasesService::ConfirmPendingPurchase(const std::string& storeSpecificId) {
    _purchaseManager->ConfirmPendingPurchase(storeSpecificId);
}

void PurchasesService::ConfirmPendingPurchase(const std::shared_ptr<purchasing::Product>& product) {
    _purchaseManager->ConfirmPendingPurchase(product);
}

std::shared_ptr<purchasing::Product> PurchasesService::FindProduct(
    const BankLibItem& bankItem) const {
    std::shared_ptr<purchasing::Product> product;
    // The returned flag isn't needed: the product is null both before initialisation and when the
    // store doesn't know the identifier.
    _purchaseManager->TryGetProduct(bankItem.identificator, product);
    return product;
}

std::string PurchasesService::GetStoreLocalizedPrice(const BankLibItem& bankItem) const {
    // The lookup may give null, so the product is read through the wrapper and not directly.
    return SafetyProduct(FindProduct(bankItem)).LocalizedPriceString();
}

double PurchasesService::GetStoreLocalizedPriceNumber(const BankLibItem& bankItem) const {
    return SafetyProduct(FindProduct(bankItem)).LocalizedPrice();
}

void PurchasesService::OnRestoringTransaction(const PurchaseResult& result) {
    // A reference into the player's data, not a copy. An existing pending payment is kept as it
    // is, and only the product is attached to it below.
    auto& pending = _playerController->LocalData().Billing.pendingPayment;
    if (!pending && result.IsSuccessStatus && result.PurchasedProduct) {
        // The platform holds a paid payment that this device's record does not know (the
        // record was not uploaded before the application ended): the store names the item as
        // "<library version>#<store identifier>", which finds the bank item again.
        const std::string& reported = result.PurchasedProduct->definition().storeSpecificId;
        // For "12#gold_pack" the last '#' is at 2, so the text from 3 on is "gold_pack". Without a
        // '#', rfind gives npos, adding 1 wraps to 0, and the whole string is used.
        const std::string storeId = reported.substr(reported.rfind('#') + 1);
        auto* library = BankLibrary::Instance();
        const auto* item = library != nullptr ? library->GetItemByStoreId(storeId) : nullptr;
        // An identifier the library lacks creates no pending payment.
        if (item != nullptr) {
            _playerController->SetPendingPayment(
                PendingPayment(item->id, item->identificator, item->usdPrice,
                               PingController::Instance().LastRequestStamp(),
                               _playerController->LocalData().SessionId));
        }
    }
    // Runs after the payment above was set, so the product has a record to belong to.
    // PendingPurchaseRestore later needs both the bank id and this product's transaction id. A
    // failed report passes null here.
    _playerController->SetPendingProduct(result.PurchasedProduct);
}

}  // namespace kestrune
