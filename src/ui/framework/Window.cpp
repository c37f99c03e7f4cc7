/*
 * Runs a popup's life on screen: Show attaches listeners and plays the opening, Hide detaches
 * them, plays the closing and then hands the window to its manager for removal. The canvas group's
 * interactable flag is the shared state: both animations clear it at their start, the opening sets
 * it again at its end, and Hide refuses to begin while it is clear. Completion callbacks hold an
 * engine::Ref to the window, so they do nothing once it is destroyed.
 */
#include "ui/framework/Window.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/WindowsManager.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kStartScale = 0.8f;
constexpr float kOvershootScale = 1.05f;

}  // namespace

void Window::RegisterComponent() { engine::ComponentRegistry::Register<Window>("Window"); }

void Window::Init(ui::WindowsManager* windowsManager,
                  std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                  std::shared_ptr<kestrune::PlayerController> playerController,
                  std::shared_ptr<kestrune::SettingsController> settingsController) {
    WindowsManager = windowsManager;
    AnalyticsService = std::move(analyticsService);
    PlayerController = std::move(playerController);
    SettingsController = std::move(settingsController);
}

void Window::Show(Action onDone) {
    AttachListeners();
    AnimateShow(std::move(onDone));
}

// The flag doubles as the sign of a running animation, so a subclass that clears it for another
// reason also blocks Hide.
bool Window::Animating() const { return !_canvasGroup->interactable(); }

void Window::Hide(Action onDone) {
    // Tested before DetachListeners, so a refused Hide leaves the window working.
    if (Animating()) return;
    DetachListeners();
    engine::Ref<Window> self(this);
    AnimateHide([self, onDone = std::move(onDone)] {
        // Still alive here: the manager's destruction takes effect at the end of the frame.
        Window* window = self.get();
        if (window != nullptr && window->WindowsManager != nullptr) {
            window->WindowsManager->HideWindow(window);
        }
        if (onDone) onDone();
    });
}

void Window::GoBack() { Hide(nullptr); }

void Window::Dispose() {
    KillSeqShow();
    KillSeqHide();
}

void Window::OnSwipe(Swipe direction) {
    if (direction != Swipe::Down) return;
    GoBack();
}

void Window::Bind(engine::Binder& binder) {
    binder.Field("ShowHider", ShowHider);
    binder.Field("_closeByHider", _closeByHider);
    binder.Field("Duration", Duration);
    binder.Reference("_rectTransform", _rectTransform);
    binder.Reference("_canvasGroup", _canvasGroup);
}

void Window::AnimateShow(Action onDone) {
    // The start pose is set before the object is activated; otherwise a frame could show the
    // window at full size.
    _canvasGroup->SetAlpha(0.0f);
    _canvasGroup->SetInteractable(false);
    _rectTransform->SetLocalScale({kStartScale, kStartScale, kStartScale});
    _rectTransform->gameObject()->SetActive(true);

    KillSeqShow();
    _sequenceShow = tween::Sequence::Create();
    _sequenceShow->Insert(0.0f, Dbg::DOScaleDbg(_rectTransform.get(), "Window :: AnimateShow",
                                                kOvershootScale, Duration));
    _sequenceShow->Insert(
        0.0f, Dbg::DOFadeDbg(_canvasGroup.get(), "Window :: AnimateShow (1)", 1.0f, Duration));
    // Appended after the two inserted tweens, which both end at Duration: with 0.12 s the
    // overshoot ends at 0.12 s and the settling at 0.24 s.
    _sequenceShow->Append(
        Dbg::DOScaleDbg(_rectTransform.get(), "Window :: AnimateShow (2)", 1.0f, Duration));
    engine::Ref<Window> self(this);
    _sequenceShow->OnComplete([self, onDone = std::move(onDone)] {
        Window* window = self.get();
        if (window == nullptr) return;
        // Set before onDone, so a callback that calls Hide is not refused.
        window->_canvasGroup->SetInteractable(true);
        if (onDone) onDone();
        window->ShowAnimationComplete();
    });
}

void Window::AnimateHide(Action onDone) {
    _canvasGroup->SetAlpha(1.0f);
    _canvasGroup->SetInteractable(false);

    KillSeqHide();
    _sequenceHide = tween::Sequence::Create();
    _sequenceHide->Insert(0.0f, Dbg::DOScaleDbg(_rectTransform.get(), "Window :: AnimateHide",
                                                kStartScale, Duration));
    _sequenceHide->Insert(
        0.0f, Dbg::DOFadeDbg(_canvasGroup.get(), "Window :: AnimateHide (1)", 0.0f, Duration));
    engine::Ref<Window> self(this);
    _sequenceHide->OnComplete([self, onDone = std::move(onDone)] {
        Window* window = self.get();
        if (window == nullptr) return;
        window->_rectTransform->gameObject()->SetActive(false);
        // Hide's callback has the manager destroy the object here, yet destruction waits for the
        // end of the frame, so HideAnimationComplete still runs on a live window.
        onDone();
        window->HideAnimationComplete();
    });
}

// After a normal close HideWindow has already taken the window off the list, so ForgetDestroyed
// finds no entry and stops. The weak pointer covers a manager that went first.
void Window::OnDestroy() {
    Dispose();
    // Destroyed while still shown (not through the manager's HideWindow): the manager must not
    // keep it listed nor keep the dim layer up for it.
    if (const std::shared_ptr<ui::WindowsManager*> manager = _managerLifetime.lock()) {
        (*manager)->ForgetDestroyed(this);
    }
}

void Window::KillSeqShow() {
    if (!_sequenceShow) return;
    _sequenceShow->Kill();
    _sequenceShow = nullptr;
}

void Window::KillSeqHide() {
    if (!_sequenceHide) return;
    _sequenceHide->Kill();
    _sequenceHide = nullptr;
}

}  // namespace kestrune::ui
