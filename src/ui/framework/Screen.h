#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "ui/framework/Swipe.h"
#include "ui/widgets/SlideDirection.h"

#include <memory>
#include <string>

namespace engine {
class Binder;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class GameController;
}

namespace kestrune::ui {

class ScreensManager;
class UiFactory;
class WindowsManager;

// Base of every full-screen page. Pages are objects of the game content, made with it and
// destroyed with it; navigation only shows and hides them. The screens manager hides the
// current page and shows the next, both sliding the same way: with Right the old page leaves
// to the right while the new one enters from the left, overshoots by 25 units and settles.
// Only Left and Right move; any other direction gives a 25-unit nudge in place.
//
// A page takes its arguments through a public Preload(...) of its own class, which the screens
// manager calls before the switch; Load builds from them.
class Screen : public engine::Script, public engine::IPointerClickHandler {
public:
    // Registers the plain "Screen" with the component registry.
    static void RegisterComponent();

    // Stores the services, takes the page's own rect and the slide distance: the screen width
    // in pixels plus 50. Subclasses have their own Init for their own services.
    void Init(ui::ScreensManager* screensManager, std::shared_ptr<ui::WindowsManager> windowsManager,
              std::shared_ptr<kestrune::GameController> gameController,
              std::shared_ptr<ui::UiFactory> uiFactory);

    // The manager calls it right before Show. The base logs "Load".
    virtual void Load();
    // Empty in the base.
    virtual void OnSwipe(Swipe direction);
    // "Show" logged, the slide-in, AttachListeners, OnScreenActivate.
    virtual void Show(SlideDirection direction);
    // "Hide" logged, the slide-out, DetachListeners.
    virtual void Hide(SlideDirection direction);
    // The back key's question when no window is shown: a page that handles it navigates here
    // and returns true; false lets the caller offer to leave the game.
    virtual bool CanGoBack();
    // Kills the slide. Pages release their content here; it runs at the end of every slide-out
    // and when the object is destroyed.
    virtual void Clear();
    // Taps on the page's own area. Empty in the base.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    virtual void Bind(engine::Binder& binder);

protected:
    virtual void AttachListeners() {}
    virtual void DetachListeners() {}
    // From -+(width + 50) (or 0 for the neutral directions) to the overshoot over 0.255 s, then
    // to 0 over 0.17 s; ShowAnimationComplete at the end.
    virtual void AnimateShow(SlideDirection direction);
    virtual void OnScreenActivate() {}
    // Out by the slide distance (or nowhere) over 0.255 s; then deactivated and cleared.
    virtual void AnimateHide(SlideDirection direction);
    virtual void ShowAnimationComplete() {}

    void OnDestroy() override;

    ui::ScreensManager* ScreensManager = nullptr;
    std::shared_ptr<ui::WindowsManager> WindowsManager;
    std::shared_ptr<kestrune::GameController> GameController;
    std::shared_ptr<ui::UiFactory> UiFactory;
    engine::Ref<engine::RectTransform> _rectTransform;

private:
    float GetMoveDelta(SlideDirection direction) const;
    void KillSeqAnim();
    void LogSys(const std::string& message) const;

    float _moveDelta = 0.0f;
    std::shared_ptr<tween::Sequence> _animSequence;
};

}  // namespace kestrune::ui
