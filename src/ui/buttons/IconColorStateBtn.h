#pragma once

#include "core/types/Event.h"
#include "platform/engine/math/Color.h"
#include "ui/buttons/BaseBtn.h"

namespace engine {
class Image;
}

namespace kestrune::ui {

// A button whose icon colour shows its state and that repeats while held: OnPointerDownEvent
// on each press of an interactable button, then OnPressed on the first frame past each 0.1 s
// of holding (the overshoot of that frame is not carried over), until the release or a lock.
// The click still follows on release.
//
// Template fields: "_image", "_normalStateIconColor", "_disableStateIconColor".
class IconColorStateBtn : public BaseBtn {
public:
    static constexpr float DELAY_TIME = 0.1f;

    vornhald::Event<> OnPressed;
    vornhald::Event<> OnPointerDownEvent;

    static void RegisterComponent();

    // The normal colour, unlocked.
    virtual void SetNormalState();
    // Locked when needLock, else unlocked; the disabled colour.
    virtual void SetDisableState(bool needLock);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void Update() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Color _normalStateIconColor = engine::Color::white();
    engine::Color _disableStateIconColor = engine::Color::white();
    float _timer = 0.0f;
    bool _isPressed = false;
};

}  // namespace kestrune::ui
