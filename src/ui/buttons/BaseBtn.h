#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/input/EventInterfaces.h"

#include <functional>
#include <memory>

namespace engine {
class Binder;
class Button;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// Base of every tappable control. It wraps the engine's standard button: while the finger is
// down the graphic shrinks, on release it overshoots and settles; a click plays the click sound
// and the selection haptic, then the listeners run. Locking is clearing the standard button's
// interactable flag: a locked button neither animates nor clicks.
//
// Template fields, both optional: "_button" (else the standard button on the same object) and
// "_rectBtn" (the graphic that is scaled; else the rect of the first child).
class BaseBtn : public engine::Script,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
public:
    using Action = std::function<void()>;
    using ListenerHandle = engine::UIEvent<>::Handle;

    static void RegisterComponent();

    // Listeners run after each click, in the order they were added. The handle removes one.
    ListenerHandle AddListener(Action onClick);
    void RemoveListener(ListenerHandle handle);
    void RemoveAllListeners();

    void Lock();
    void Unlock();
    bool IsLocked() const;

    engine::RectTransform* RectBtn() const;

    // An immediate layout rebuild of the graphic.
    virtual void ReloadLayout();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Clears the listeners and kills both animations; runs when the object is destroyed.
    virtual void Dispose();

    virtual void Bind(engine::Binder& binder);

protected:
    // Runs once when the button starts, before it subscribes to the standard button's click.
    virtual void PerformOnStart() {}
    // The click sound and the selection haptic; the listeners run after it.
    virtual void PerformOnClick();
    // To 0.9 over 0.085 s.
    virtual void AnimationDown();
    // To 1.1 over 0.085 s, then to 1 over 0.085 s.
    virtual void AnimationUp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsInteractable() const;
    void KillAnimations();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _rectBtn;
    engine::UIEvent<> ClickListener;

private:
    void OnClick();

    std::shared_ptr<tween::Sequence> _animDownSequence;
    std::shared_ptr<tween::Sequence> _animUpSequence;
};

}  // namespace kestrune::ui
