#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/framework/Swipe.h"

#include <functional>
#include <memory>

namespace engine {
class Binder;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class AnalyticsService;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class WindowsManager;

// Base of every popup window. The windows manager creates a new one from its template for each
// opening and calls Init; the opener calls the subclass's own Preload(...), which only stores
// its arguments; the manager then calls Load, which builds the view from them, and Show. Hide
// animates out and has the manager remove and destroy the window. A window is never reused.
//
// Template fields: "ShowHider", "_closeByHider", "Duration", and the references
// "_rectTransform" (scaled by the animations; its object is activated and deactivated) and
// "_canvasGroup" (faded by them). While an animation runs the group is not interactable, and
// Hide refuses to start, so a window cannot close during its own show animation and a second
// Hide during the hide animation is ignored.
//
// Subclasses register themselves with their own Bind, which calls Window::Bind first.
class Window : public engine::Script {
public:
    using Action = std::function<void()>;

    // Registers the plain "Window" with the component registry.
    static void RegisterComponent();

    void Init(ui::WindowsManager* windowsManager,
              std::shared_ptr<kestrune::AnalyticsService> analyticsService,
              std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController);
    bool CloseByHider() const { return _closeByHider; }

    // Fills the window from what its Preload stored; the manager calls it before Show.
    virtual void Load() {}
    // AttachListeners, then the show animation. The manager passes no onDone.
    virtual void Show(Action onDone);
    // Ignored (onDone not called) while an animation runs. Otherwise DetachListeners, the hide
    // animation, then the manager's HideWindow, then onDone.
    virtual void Hide(Action onDone);
    // A close without a choice: the device back key while this window is on top, a tap on the
    // dim layer (when CloseByHider) and a downward swipe all come here, so that a window means
    // the same by each. Hide without callback; a window whose opener waits for a callback
    // overrides it to close with that callback, and one that needs a button choice to refuse.
    virtual void GoBack();
    // Kills both animations; runs when the window's object is destroyed. Subclasses release
    // here what must not outlive the object.
    virtual void Dispose();
    // A downward swipe is GoBack.
    virtual void OnSwipe(Swipe direction);

    virtual void Bind(engine::Binder& binder);

    // When shown, the dim layer moves under this window and fades in.
    bool ShowHider = true;

protected:
    // True while the show or hide animation runs (the group is not interactable): Hide refuses
    // then, and a GoBack that runs an opener's callback before its Hide checks this first.
    bool Animating() const;
    virtual void AttachListeners() {}
    virtual void DetachListeners() {}
    // 0.8 to 1.05 with the fade-in over Duration, then back to 1 over Duration; the group turns
    // interactable at the end, before onDone and ShowAnimationComplete.
    virtual void AnimateShow(Action onDone);
    virtual void ShowAnimationComplete() {}
    // To 0.8 with the fade-out over Duration; then the object is deactivated, onDone (which must
    // be set) runs, and HideAnimationComplete.
    virtual void AnimateHide(Action onDone);
    virtual void HideAnimationComplete() {}

    void OnDestroy() override;

    bool _closeByHider = true;
    // Seconds of each step of the show and hide animations.
    float Duration = 0.12f;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    ui::WindowsManager* WindowsManager = nullptr;
    std::shared_ptr<kestrune::AnalyticsService> AnalyticsService;
    std::shared_ptr<kestrune::PlayerController> PlayerController;
    std::shared_ptr<kestrune::SettingsController> SettingsController;

private:
    friend class WindowsManager;

    void KillSeqShow();
    void KillSeqHide();

    std::shared_ptr<tween::Sequence> _sequenceShow;
    std::shared_ptr<tween::Sequence> _sequenceHide;
    // Set by the manager that created the window; expired once that manager is gone.
    std::weak_ptr<ui::WindowsManager*> _managerLifetime;
};

}  // namespace kestrune::ui
