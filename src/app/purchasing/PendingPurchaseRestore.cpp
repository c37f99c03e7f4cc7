/*
 * Settles a paid purchase left over from earlier by sending its transaction to the game server and
 * then clearing it on both sides. The pending payment supplies the bank id and the store product;
 * the bank library supplies the item. Everything the answer needs is copied into the callback,
 * because the answer comes after TryRestorePurchase has returned. The store must have attached its
 * product to the pending payment first, otherwise the attempt ends at once with false.
 */
#include "app/purchasing/PendingPurchaseRestore.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/PaymentEvent.h"
#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/PurchasesService.h"
#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "core/utils/TimeUtil.h"
#include "platform/store/Product.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/game/GameRequestController.h"
#include "server/responses/BillingCompleteResponse.h"

namespace kestrune {

PendingPurchaseRestore::PendingPurchaseRestore(
    std::shared_ptr<PlayerController> playerController,
    std::shared_ptr<SettingsController> settingsController,
    std::shared_ptr<PurchasesService> purchasesService,
    std::shared_ptr<BillingCallbackFactory> billingCallbackFactory,
    std::shared_ptr<AnalyticsService> analyticsService)
    : _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)),
      _purchasesService(std::move(purchasesService)),
      _billingCallbackFactory(std::move(billingCallbackFactory)),
      _analyticsService(std::move(analyticsService)) {}

void PendingPurchaseRestore::TryRestorePurchase(Done onDone) {
    VH_LOG("TryGivePendingPurchase");
    const auto& pending = _playerController->LocalData().Billing.pendingPayment;
    auto* library = BankLibrary::Instance();
    auto* requests = GameRequestController::Instance();
    // The && binds before the ?:, so the library is asked only when there is both a pending
    // payment and a library.
    const BankLibItem* item =
        pending && library != nullptr ? library->GetItem(pending->BankId()) : nullptr;
    // The order of the tests matters: `pending` is checked before its Product, and Product before
    // its transaction id, so no empty value is dereferenced.
    if (!vornhald::utils::InternetChecker::IsConnectionAvailable() || !pending ||
        !pending->Product || pending->Product->transactionID().empty() ||
        pending->BankId() == 0 || item == nullptr || requests == nullptr) {
        if (onDone) onDone(false, {});
        return;
    }
    // Holds its own shared pointer, since the pending payment it comes from is cleared in the
    // callback while the product is still used.
    const auto product = pending->Product;
    const std::int32_t bankId = item->id;
    if (item->drop.empty() && item->randomDrop.empty()) {
        vornhald::debugging::Debug::LogError(
            "TryGivePendingPurchase: smth wrong with bankItem drop id: " + std::to_string(bankId));
        _purchasesService->ConfirmPendingPurchase(product);
    }
    const auto data = _billingCallbackFactory->CreateRequestData(product);
    // The callback captures a raw `this`; the weak pointer expires with the object's _alive member
    // and tells the callback not to touch it.
    std::weak_ptr<int> alive = _alive;
    requests->BillingCompleteRequest(
        bankId, product->transactionID(),
        [this, alive, bankId, product, data, onDone](const BillingCompleteResponse& answer) {
            if (alive.expired()) return;
            VH_LOG_WARNING("TryGivePendingPurchase status: " + answer.status);
            // The store's transaction is closed and the local record cleared before anything is
            // looked up, so both happen even if the item can no longer be found.
            _purchasesService->ConfirmPendingPurchase(product);
            _playerController->ClearPendingPayment(bankId);
            auto* bank = BankLibrary::Instance();
            // Looked up again by id instead of capturing the earlier pointer, as the library may
            // have changed while the request ran. Without the item only the history record, the
            // special offer and the analytics event are skipped.
            const BankLibItem* item = bank != nullptr ? bank->GetItem(bankId) : nullptr;
            if (item != nullptr) {
                BillingData::BillingItem record;
                record.timestamp = vornhald::utils::TimeUtil::GetTimestamp();
                record.platform = vornhald::device::OperatingSystem::ExternalPlatformName();
                record.bankId = bankId;
                record.price = item->price;
                record.priceTargeting = item->priceTargeting;
                _playerController->LocalData().Billing.AddItem(record);
                _playerController->ApplySpecialOfferFromPending(*item);
                if (_analyticsService) {
                    _analyticsService->LogEvent(PaymentEvent(PaymantPlace::Restore, product, *item,
                                                             data.purchaseToken, "",
                                                             _playerController.get(),
                                                             _settingsController.get()));
                }
            }
            // An answer without drops is passed on as an empty list, still with true.
            if (onDone) onDone(true, answer.drop.value_or(std::vector<ResponseDrop>{}));
        });
}

}  // namespace kestrune
