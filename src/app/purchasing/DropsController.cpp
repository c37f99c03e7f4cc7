/*
 * Ties a controller to the purchase-result subscription: Initialize subscribes, Dispose ends it,
 * and each result received in between is discarded. Without a subscriber, Initialize does nothing.
 */
#include "app/purchasing/DropsController.h"

#include "app/purchasing/PaymentResult.h"
#include "platform/broker/ISubscriber.h"

namespace kestrune::meta {

DropsController::DropsController(std::shared_ptr<broker::ISubscriber<PaymentResult>> subscriber,
                                 std::shared_ptr<WindowsManager> windowsManager)
    : _subscriber(std::move(subscriber)), _windowsManager(std::move(windowsManager)) {}

void DropsController::Initialize() {
    if (!_subscriber) return;
    // The callback captures a bare this, so the subscription must not outlive the controller.
    _disposables.Add(_subscriber->Subscribe(
        [this](const PaymentResult& result) { OnPurchaseFinished(result); }));
}

void DropsController::Dispose() { _disposables.Dispose(); }

void DropsController::OnPurchaseFinished(const PaymentResult& result) { static_cast<void>(result); }

}  // namespace kestrune::meta
