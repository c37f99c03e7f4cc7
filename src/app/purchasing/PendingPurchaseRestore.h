#pragma once

#include "server/responses/ResponseDrop.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestrune {

class AnalyticsService;
class BillingCallbackFactory;
class PlayerController;
class PurchasesService;
class SettingsController;

// Settles, at the start of a session, a purchase that was paid but not credited: once the
// store reported the paid transaction again (its product is on the pending payment), the
// purchase is confirmed with "billing.complete", recorded and logged. The start of the game
// calls it before play and shows the drops.
class PendingPurchaseRestore {
public:
    // Whether a purchase was settled, and the drops of the billing answer.
    using Done = std::function<void(bool restored, const std::vector<ResponseDrop>& drops)>;

    PendingPurchaseRestore(std::shared_ptr<PlayerController> playerController,
                           std::shared_ptr<SettingsController> settingsController,
                           std::shared_ptr<PurchasesService> purchasesService,
                           std::shared_ptr<BillingCallbackFactory> billingCallbackFactory,
                           std::shared_ptr<AnalyticsService> analyticsService);

    // Calls `onDone` at once when there is nothing to settle (offline, no paid pending
    // payment, a bank id the library lacks, no server client); otherwise when the server
    // answered whatever the status. A failed request calls nothing back (the request wrapper
    // reports successes only) and leaves the pending payment for the next start.
    void TryRestorePurchase(Done onDone);

private:
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<PurchasesService> _purchasesService;
    std::shared_ptr<BillingCallbackFactory> _billingCallbackFactory;
    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
