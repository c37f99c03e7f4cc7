/*
 * Runs between loading and play, while the loading screen is still up. EnterAsync logs the start
 * events, holds for the age window if it is due, then tries to restore a pending purchase.
 * Callback results become awaited tasks through completion sources. Next hides the loading screen,
 * so it must come after that work.
 */
#include "app/states/PreloadingGameState.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SessionEvent.h"
#include "app/analytics/StartEvent.h"
#include "app/purchasing/PendingPurchaseRestore.h"
#include "app/states/IBootWindows.h"
#include "app/states/ILoadingScreen.h"
#include "app/states/LoadingState.h"
#include "content/library/BankLibrary.h"
#include "content/library/ControlClient.h"
#include "core/logging/Debug.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/game/GameRequestController.h"
#include "server/responses/ResponseDrop.h"

#include <stdexcept>
#include <utility>

namespace kestrune {

PreloadingGameState::PreloadingGameState(Services services) : _s(std::move(services)) {
    if (!_s.playerController || !_s.windows || !_s.loadingScreen) {
        throw std::invalid_argument("PreloadingGameState: a service is missing");
    }
    _restore = std::make_shared<PendingPurchaseRestore>(
        _s.playerController, _s.settingsController, _s.purchasesService, _s.billingCallbackFactory,
        _s.analyticsService);
}

PreloadingGameState::~PreloadingGameState() = default;

tasks::Task<void> PreloadingGameState::EnterAsync(tasks::CancellationToken token) {
    Log("PreloadingGame Enter");
    if (_s.analyticsService) {
        _s.analyticsService->LogEvent(
            SessionEvent("start", _s.playerController.get(), _s.settingsController.get()));
        _s.analyticsService->LogEvent(
            StartEvent(_s.playerController.get(), _s.settingsController.get()));
    }
    const ControlClient* controls = LoadingState::Controls();
    // An Age of 0 counts as not yet given, so the window shows again on later starts until one is
    // stored.
    if (controls != nullptr && controls->showWelcomeWindow &&
        _s.playerController->LocalData().Age == 0) {
        Log("PreloadingGameState.ShowWelcomeWindow");
        // Only the window's callback holds the source: a window left open at quit frees this
        // wait instead of leaving the source and the frame holding each other.
        tasks::Task<void> closedTask;
        {
            tasks::CompletionSource<> closed;
            // The task is taken out before the block ends, because the source goes out of scope
            // there.
            closedTask = closed.Task();
            std::function<void()> onClose = [closed] { closed.TrySetResult(); };
            _s.windows->ShowWelcome(std::move(onClose));
        }
        co_await closedTask;
    }
    co_await TryRestorePurchase(token);
}

// Completes when nothing was restored, when the restore window closes, or when the time limit runs
// out, whichever comes first.
tasks::Task<void> PreloadingGameState::TryRestorePurchase(tasks::CancellationToken token) {
    tasks::CompletionSource<> done;
    // The billing answer may come after the wait gave up: its window then still opens.
    std::function<void(bool, const std::vector<ResponseDrop>&)> onRestored =
        [this, done](bool restored, const std::vector<ResponseDrop>& drops) {
            if (!restored) {
                done.TrySetResult();
                return;
            }
            auto* bank = BankLibrary::Instance();
            const BankLibItem* item = nullptr;
            // An id of 0 means no payment was pending. Without a bank item there is nothing to
            // show, so the wait ends without a window.
            if (bank != nullptr && _restoredBankId != 0) item = bank->GetItem(_restoredBankId);
            if (item == nullptr) {
                done.TrySetResult();
                return;
            }
            // The window may report its closing twice; TrySetResult ignores the second report.
            std::function<void()> onClose = [done] { done.TrySetResult(); };
            _s.windows->ShowRestorePurchaseWindow(*item, drops, std::move(onClose));
        };
    const auto& pending = _s.playerController->LocalData().Billing.pendingPayment;
    // Stored before the restore starts, since the callback reads it and may run inside that call.
    _restoredBankId = pending ? pending->BankId() : 0;
    _restore->TryRestorePurchase(std::move(onRestored));
    // An answer given during the call needs no timer.
    if (done.Task().IsCompleted()) co_return;

    // Seconds to milliseconds: a request timeout of 10 with a factor of 2 would give 20000. The
    // time the restore window stays open counts towards this limit.
    const int limit = RestoreWaitTimeouts * GameRequestController::GetRequestTimeout() * 1000;
    co_await tasks::WhenAny(done.Task(), tasks::Delay(limit, true, token));
    // Running out of time is only logged, so start-up carries on into the game.
    if (!done.Task().IsCompleted()) {
        vornhald::debugging::Debug::LogError(
            "PreloadingGameState: no billing answer for the pending purchase; it stays for the "
            "next start");
    }
}

EStateType PreloadingGameState::Next() {
    Log("PreloadingGame Next");
    _s.loadingScreen->Hide();
    return EStateType::Game;
}

}  // namespace kestrune
