#pragma once

#include "app/states/BaseState.h"

#include <cstdint>
#include <memory>

namespace kestrune {

class AnalyticsService;
class BillingCallbackFactory;
class IBootWindows;
class ILoadingScreen;
class PendingPurchaseRestore;
class PlayerController;
class PurchasesService;
class SettingsController;

// Between loading and play, under the loading screen: logs the session's start, shows the age
// gate to a player who has not answered it, and credits a purchase that was paid but not
// confirmed. Its Next slides the loading screen out.
class PreloadingGameState final : public BaseState {
public:
    struct Services {
        std::shared_ptr<PlayerController> playerController;
        std::shared_ptr<SettingsController> settingsController;
        std::shared_ptr<IBootWindows> windows;
        std::shared_ptr<ILoadingScreen> loadingScreen;
        std::shared_ptr<AnalyticsService> analyticsService;
        std::shared_ptr<PurchasesService> purchasesService;
        std::shared_ptr<BillingCallbackFactory> billingCallbackFactory;
    };

    // How long the restore waits for the billing answer, in request time-outs: a failed
    // "billing.complete" reports nothing, and the pending payment then stays for the next start.
    static constexpr int RestoreWaitTimeouts = 3;

    explicit PreloadingGameState(Services services);
    ~PreloadingGameState() override;

    EStateType StateType() const override { return EStateType::PreloadingGame; }
    tasks::Task<void> EnterAsync(tasks::CancellationToken token) override;
    EStateType Next() override;

private:
    tasks::Task<void> TryRestorePurchase(tasks::CancellationToken token);

    Services _s;
    std::shared_ptr<PendingPurchaseRestore> _restore;
    // The bank id of the pending payment being restored (the restore clears the payment).
    std::int32_t _restoredBankId = 0;
};

}  // namespace kestrune
