/*
 * Holds the player at a lost connection until it returns or they leave. Preload comes before Load,
 * because Load asks the tutorial controller stored there and then starts from the offline state. A
 * refresh click swaps the image for the loader and starts the CheckConnection routine, which ends
 * either in Hide and the continue callback or in the offline state again. Between them,
 * _isPlayingLoader keeps the loader's start and stop paired, and _retryCount carries the attempts
 * left from one pass of the routine to the next.
 */
#include "ui/windows/DisconnectionWindow.h"

#include "core/utils/InternetChecker.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/ITutorialHider.h"
#include "ui/windows/PopUpAnalytics.h"

#include <utility>

namespace kestrune::ui {

void DisconnectionWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DisconnectionWindow>("DisconnectionWindow");
}

void DisconnectionWindow::Preload(ITutorialHider* tutorialController, Action onExitCallback,
                                  Action onContinueCallback) {
    _closeByHider = false;
    _tutorialController = tutorialController;
    _onExitCallback = std::move(onExitCallback);
    _onContinueCallback = std::move(onContinueCallback);
}

// Wraps the chain so far in a new callback, so the calls run in the order they were added: with A
// stored, adding B and then C runs A, B, C. A null argument leaves the chain as it is, and an
// empty first link is skipped.
void DisconnectionWindow::AlsoOnContinue(Action onContinueCallback) {
    if (!onContinueCallback) return;
    _onContinueCallback = [first = std::move(_onContinueCallback),
                           then = std::move(onContinueCallback)] {
        if (first) first();
        then();
    };
}

void DisconnectionWindow::SetText(const std::string& title, const std::string& description,
                                  const std::string& exitBtnText,
                                  const std::string& refreshBtnText) {
    _title->SetText(title);
    _description->SetText(description);
    _exitBtn->SetText(exitBtnText);
    _refreshBtn->SetText(refreshBtnText);
}

void DisconnectionWindow::Load() {
    SetOfflineState();
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Disconnect,
                        PlayerController.get(), SettingsController.get());
    if (TutorialPlaying()) _tutorialController->DisableHiderOnDisconnection();
}

void DisconnectionWindow::Hide(Action onDone) {
    // Read before the base call, because the hide it starts can change the answer. A Hide that
    // arrives while the window is not interactable leaves IsClosing() as it was.
    if (_canvasGroup->interactable()) _isClosing = true;
    Window::Hide(std::move(onDone));
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Disconnect,
                        PlayerController.get(), SettingsController.get());
}

void DisconnectionWindow::GoBack() {}

void DisconnectionWindow::OnSwipe(Swipe) {}

void DisconnectionWindow::Dispose() {
    Window::Dispose();
    HideLoader();
}

void DisconnectionWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_exitBtn", _exitBtn);
    binder.Reference("_refreshBtn", _refreshBtn);
    binder.Reference("_imageDisconnection", _imageDisconnection);
    binder.Reference("_animatorLoader", _animatorLoader);
}

void DisconnectionWindow::AttachListeners() {
    _exitHandle = _exitBtn->AddListener([this] { OnExitBtnClick(); });
    _refreshHandle = _refreshBtn->AddListener([this] { OnRefreshBtnClick(); });
}

void DisconnectionWindow::DetachListeners() {
    _exitBtn->RemoveListener(_exitHandle);
    _refreshBtn->RemoveListener(_refreshHandle);
}

// Serves as the first state and also undoes a refresh click: the image is back, the loader gone,
// the button enabled and unlocked for another try.
void DisconnectionWindow::SetOfflineState() {
    _imageDisconnection->gameObject()->SetActive(true);
    HideLoader();
    _refreshBtn->SetNormalState();
    _refreshBtn->Unlock();
}

void DisconnectionWindow::ShowLoader() {
    if (_isPlayingLoader) return;
    _isPlayingLoader = true;
    _animatorLoader->gameObject()->SetActive(true);
    _animatorLoader->SetEnabled(true);
    _animatorLoader->Play("Start");
}

void DisconnectionWindow::HideLoader() {
    // Makes extra calls harmless: Load, the exit click and Dispose can all come here with no
    // loader running.
    if (!_isPlayingLoader) return;
    _isPlayingLoader = false;
    // Gone with the window already when it is destroyed.
    if (!_animatorLoader) return;
    _animatorLoader->SetEnabled(false);
    _animatorLoader->gameObject()->SetActive(false);
}

void DisconnectionWindow::OnRefreshBtnClick() {
    _imageDisconnection->gameObject()->SetActive(false);
    // The disabled button keeps a second click from starting another routine, which would use up
    // the same _retryCount.
    _refreshBtn->SetDisableState(true);
    ShowLoader();
    StartRoutine(CheckConnection());
}

void DisconnectionWindow::OnExitBtnClick() {
    HideLoader();
    Hide(nullptr);
    if (_onExitCallback) _onExitCallback();
}

engine::Routine DisconnectionWindow::CheckConnection() {
    for (;;) {
        // The wait comes before the first test too, so even a connection that is already back
        // takes a second to be noticed.
        co_yield engine::WaitForSeconds(1.0f);
        if (vornhald::utils::InternetChecker::IsConnectionAvailable()) {
            _retryCount = RetryCount;
            HideLoader();
            Hide(nullptr);
            // At once: the caller resends while the window is still closing.
            if (_onContinueCallback) _onContinueCallback();
            // Asked after the callback, so it sees the tutorial as the callback left it.
            if (TutorialPlaying()) _tutorialController->EnableHiderOnDisconnection();
            co_return;
        }
        // Failed tests find _retryCount at 5, 4, 3, 2, 1 and 0, so the sixth one stops the loop,
        // about six seconds after the click. Success and giving up both put it back to RetryCount,
        // so that a later refresh starts with the full number.
        if (_retryCount == 0) {
            SetOfflineState();
            _retryCount = RetryCount;
            co_return;
        }
        --_retryCount;
    }
}

bool DisconnectionWindow::TutorialPlaying() const {
    return _tutorialController != nullptr && _tutorialController->IsPlaying();
}

}  // namespace kestrune::ui
