/*
 * Adds icon colours and a hold-to-repeat timer to the base button. A press arms _isPressed and
 * _timer, Update counts down and raises OnPressed, and a release, a lock or Dispose disarms it.
 */
#include "ui/buttons/IconColorStateBtn.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::ui {

void IconColorStateBtn::RegisterComponent() {
    engine::ComponentRegistry::Register<IconColorStateBtn>("IconColorStateBtn");
}

void IconColorStateBtn::SetNormalState() {
    _image->SetColor(_normalStateIconColor);
    Unlock();
}

// With needLock false the icon looks disabled, yet presses and repeats still work.
void IconColorStateBtn::SetDisableState(bool needLock) {
    if (needLock) {
        Lock();
    } else {
        Unlock();
    }
    _image->SetColor(_disableStateIconColor);
}

void IconColorStateBtn::OnPointerDown(engine::PointerEventData&) {
    if (!IsInteractable()) {
        _isPressed = false;
        return;
    }
    AnimationDown();
    // Armed before the event is raised, so a handler that locks the button is noticed by the next
    // Update, which ends the repeat.
    _isPressed = true;
    _timer = DELAY_TIME;
    OnPointerDownEvent.Raise();
}

void IconColorStateBtn::OnPointerUp(engine::PointerEventData&) {
    if (IsInteractable()) {
        AnimationUp();
        _timer = DELAY_TIME;
    }
    // Cleared outside the check, so a release on a locked button also ends the hold.
    _isPressed = false;
}

void IconColorStateBtn::Dispose() {
    _isPressed = false;
    OnPressed.Clear();
    OnPointerDownEvent.Clear();
    BaseBtn::Dispose();
}

void IconColorStateBtn::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    binder.Reference("_image", _image);
    binder.Field("_normalStateIconColor", _normalStateIconColor);
    binder.Field("_disableStateIconColor", _disableStateIconColor);
}

void IconColorStateBtn::Update() {
    if (!_isPressed) return;
    if (!IsInteractable()) {
        _isPressed = false;
        return;
    }
    _timer -= engine::Time::deltaTime();
    // At 0.04 s a frame the timer runs 0.06, 0.02, -0.02, so OnPressed comes on the third frame,
    // 0.12 s after the press.
    if (_timer < 0.0f) {
        OnPressed.Raise();
        _timer = DELAY_TIME;
    }
}

}  // namespace kestrune::ui
