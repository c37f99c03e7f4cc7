/*
 * Runs a game session from its first panels to its end. One coroutine drives the opening: tutorial
 * steps, entry into the game, sync and frame updates, then the reward windows. Beside it, the
 * frame loop's pause, quit and update calls handle reminders, uploads and the back key. Both sides
 * share the liveness token and the registration flags, which Dispose clears so that a suspended
 * opening stops and no handler stays registered.
 */
#include "app/presenter/GamePresenter.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SessionEvent.h"
#include "app/notifications/NotificationService.h"
#include "app/presenter/IGameTutorial.h"
#include "app/presenter/ISessionUi.h"
#include "app/states/IBootWindows.h"
#include "content/drops/Drops.h"
#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/input/Input.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Waits.h"
#include "player/GameController.h"
#include "player/IGameHudDropController.h"
#include "player/PlayerController.h"
#include "server/game/GameRequestController.h"
#include "server/game/SyncController.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/SyncSetDataResponse.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kestrune {
namespace {

// Handed to the exit window as its callback; without a current application it does nothing.
void QuitApplication() {
    if (auto* application = engine::Application::Current()) application->Quit();
}

}  // namespace

// The four services tested here are used without further checks. The others may be absent, and the
// calls on them are guarded where they are made.
GamePresenter::GamePresenter(Services services) : _s(std::move(services)) {
    if (!_s.ui || !_s.windows || !_s.playerController || !_s.tutorialController) {
        throw std::invalid_argument("GamePresenter: a service is missing");
    }
}

GamePresenter::~GamePresenter() { Dispose(); }

// Returns at the first suspension of the opening; nobody waits for its end, and OnOpened tells
// when it is done.
void GamePresenter::Start() { RunAsync().Forget(); }

tasks::Task<void> GamePresenter::RunAsync() {
    // The presenter can be disposed while the coroutine is suspended, so the token is tested after
    // each wait before a member is used again.
    const std::weak_ptr<int> alive = _alive;
    if (_s.notificationService) {
        _s.notificationService->Initialize();
        // Comes after Initialize because the service ignores the call until then. It withdraws the
        // reminders left by the previous session.
        _s.notificationService->CancelNotificationsLines();
    }
    _s.playerController->DispatchDataChanged();
    _s.ui->InitPanels();
    vornhald::Juggler::AddPauseHandler(this);
    vornhald::Juggler::AddQuitHandler(this);
    _registered = true;

    for (const std::int32_t step : FirstSteps) {
        co_await _s.tutorialController->StartStepAsync(step);
        if (alive.expired()) co_return;
    }
    _s.ui->ShowAllPanels();
    _s.ui->SwitchToCollections();
    // From here on the session opens windows (the game controller's news and level-ups, the
    // offline and administrator rewards): none may come under the loading screen or over the
    // consent windows, which the tutorial's first steps would otherwise have waited out.
    while (_s.gameEntered && !_s.gameEntered()) {
        // Polls again after each yield. A missing gameEntered callback counts as entered.
        co_await tasks::Yield();
        if (alive.expired()) co_return;
    }
    if (_s.gameController) _s.gameController->Activate();
    if (_s.gameHudDropController) _s.gameHudDropController->Init();
    if (auto* requests = GameRequestController::Instance()) requests->HandleOfflineDrop();
    StartSync();
    StartUpdates();

    for (const std::int32_t step : LaterSteps) {
        co_await _s.tutorialController->StartStepAsync(step);
        if (alive.expired()) co_return;
    }
    // Offline rewards are shown here only when no tutorial is playing, so their window does not
    // cover it.
    if (!_s.tutorialController->IsPlaying()) {
        co_await TryShowOfflineDrop();
        if (alive.expired()) co_return;
    }
    // While a tutorial is under way, the administrator rewards wait for a certain step to
    // complete. In that case the session counts as opened at once; otherwise OnOpened is raised
    // after the reward windows are done.
    if (_s.tutorialController->IsPlaying() || _s.tutorialController->ChainStarted()) {
        _afterTutor = _s.tutorialController->OnStepCompleted().Subscribe(
            [this](std::int32_t step) { TryShowAfterShowTutor(step); });
    } else {
        co_await TryShowAdminRewards();
        if (alive.expired()) co_return;
    }
    VH_LOG("GamePresenter: session opened");
    OnOpened.Raise();
}

void GamePresenter::StartSync() {
    if (auto* requests = GameRequestController::Instance()) requests->StartSync();
    if (_s.syncController) _s.syncController->TimerSync();
}

void GamePresenter::StartUpdates() {
    // Keeps a second call from registering the handler twice; Dispose reads the same flag to know
    // whether to remove it.
    if (_updating) return;
    _updating = true;
    vornhald::Juggler::AddUpdateHandler(this);
}

// Handles the back key in a fixed order: ignored until the tutorial's level-up step is done, then
// the top window goes back, then a screen that can go back suppresses the exit question. Only when
// none of these applies is the player asked whether to leave.
void GamePresenter::OnUpdate() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const std::int32_t levelUpStep =
        _s.tutorialController->GetStepByTypeTriggerId(TriggerShowLevelUpWindow);
    if (!_s.tutorialController->StepIsDone(levelUpStep)) return;
    if (_s.windows->HasCurrentWindow()) {
        _s.windows->GoBackTopWindow();
        return;
    }
    if (_s.ui->CurrentScreenCanGoBack()) return;
    _s.windows->ShowGameExit(QuitApplication, nullptr);
}

tasks::Task<void> GamePresenter::TryShowOfflineDrop() {
    VH_LOG("PreloadingGameState.TryShowOfflineDrop");
    auto* requests = GameRequestController::Instance();
    if (requests == nullptr || requests->OfflineEvents().empty()) co_return;
    // The drops of all offline events are gathered into one local list, so the player gets a
    // single window, and changes to the events during the delay below do not affect it.
    std::vector<ResponseDrop> sum;
    for (const ResponseEvent& event : requests->OfflineEvents()) {
        if (event.drop) sum.insert(sum.end(), event.drop->begin(), event.drop->end());
    }
    Drops drops;
    // Loaded just to learn whether anything remains to show; the window itself receives the raw
    // list.
    drops.LoadFromServer(sum);
    if (drops.IsEmpty()) co_return;
    const std::weak_ptr<int> alive = _alive;
    co_await tasks::Delay(OfflineDropDelayMilliseconds);
    if (alive.expired()) co_return;
    _s.windows->ShowOfflineReward(sum, "auto");
}

tasks::Task<void> GamePresenter::TryShowAdminRewards() {
    VH_LOG("TryShowAdminReward");
    auto* requests = GameRequestController::Instance();
    if (!vornhald::utils::InternetChecker::IsConnectionAvailable() || requests == nullptr ||
        !requests->AdminRewards || requests->AdminRewards->empty()) {
        co_return;
    }
    // Copied, because the reset on the next line destroys the list it comes from. The reset makes
    // a second call find nothing, so the reward is not offered twice.
    const GameRequestController::AdminReward entry = requests->AdminRewards->front();
    requests->AdminRewards.reset();
    // Only the windows' callbacks hold the source: a window closed unanswered (at quit) frees
    // this wait instead of leaving the source and the frame holding each other.
    tasks::Task<void> shown;
    {
        tasks::CompletionSource<> done;
        shown = done.Task();
        const std::vector<ResponseDrop> drops = entry.drop.value_or(std::vector<ResponseDrop>{});
        // The two windows are chained: the first one's callback opens the chest reward, and that
        // one's end completes the wait. A reward without drops passes an empty list.
        std::function<void()> openNow = [this, done, drops] {
            std::function<void()> onDone = [done] { done.TrySetResult(); };
            _s.windows->ShowChestReward(drops, 0, std::move(onDone), false);
        };
        _s.windows->ShowAdminRewardWindow(entry.reward.title, entry.reward.text,
                                          std::move(openNow));
    }
    // No member is used after this wait, so no liveness test is needed here; RunAsync makes its
    // own when it resumes.
    co_await shown;
}

void GamePresenter::TryShowAfterShowTutor(std::int32_t step) {
    if (_s.tutorialController->GetTriggerIdByStepId(step) != TriggerShowRewardLevelUpWindow) return;
    // The subscription ends at the first matching step, so later steps do not start the rewards
    // again.
    _afterTutor.Dispose();
    TryShowAdminRewards().Forget();
}

// Leaving schedules the reminders and uploads the player's data without waiting for an answer.
// Returning logs the event and withdraws the reminders.
void GamePresenter::OnPause(bool pauseStatus) {
    if (pauseStatus) {
        if (_s.notificationService) _s.notificationService->RunNotificationsLines();
        if (auto* requests = GameRequestController::Instance())
            requests->SyncSetDataRequest(nullptr);
        return;
    }
    if (_s.analyticsService) {
        _s.analyticsService->LogEvent(
            SessionEvent("return", _s.playerController.get(), _s.settingsController.get()));
    }
    if (_s.notificationService) _s.notificationService->CancelNotificationsLines();
}

void GamePresenter::OnQuit() {
    if (_s.notificationService) _s.notificationService->RunNotificationsLines();
    auto* requests = GameRequestController::Instance();
    if (requests == nullptr) return;
    // The process ends after the quit: the upload holds it until its answer or failure (the
    // host gives up after a short while).
    auto* application = engine::Application::Current();
    // The outer pointer is shared by both callbacks, the inner one is the hold itself. Whichever
    // callback comes first resets the inner pointer and so releases the quit, although the other
    // still keeps its copy of the outer one. Without an application the inner pointer is null and
    // resetting it has no effect.
    auto hold =
        std::make_shared<std::shared_ptr<void>>(application ? application->HoldQuit() : nullptr);
    requests->SyncSetDataRequest([hold](const SyncSetDataResponse&) { hold->reset(); },
                                 [hold] { hold->reset(); });
}

// The frame-loop registrations end with the presenter: a session scope destroyed by a reload
// leaves no handler behind that points at it.
void GamePresenter::Dispose() {
    // Clearing the token first makes suspended coroutines stop at their next test. The flags and
    // null tests below let Dispose run twice, as when it is called explicitly and then again by
    // the destructor.
    _alive.reset();
    _afterTutor.Dispose();
    if (_updating) vornhald::Juggler::RemoveUpdateHandler(this);
    _updating = false;
    if (_registered) {
        vornhald::Juggler::RemovePauseHandler(this);
        vornhald::Juggler::RemoveQuitHandler(this);
    }
    _registered = false;
    if (_s.gameController) _s.gameController->Deactivate();
    _s.gameController.reset();
}

}  // namespace kestrune
