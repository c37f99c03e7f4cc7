/*
 * Runs a two-state switch whose knob slides between two marks. Init, SetIsToggled and a click all
 * end in SetEnabledState or SetDisabledState, which record the state, show or hide the background
 * and start the slide through SlideKnob. The state therefore changes at once, while the knob
 * arrives TOGGLE_ANIM_DURATION later.
 */
#include "ui/buttons/ToggleSlideButton.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace kestrune::ui {

void ToggleSlideButton::RegisterComponent() {
    engine::ComponentRegistry::Register<ToggleSlideButton>("ToggleSlideButton");
}

// Goes through the animated setters, so the first placement slides the knob too.
void ToggleSlideButton::Init(bool isActive) {
    if (isActive) {
        SetEnabledState();
    } else {
        SetDisabledState();
    }
}

void ToggleSlideButton::SetIsToggled(bool value) {
    _isToggled = value;
    UpdateView();
}

// Redraws from _isToggled even when the value is unchanged, which starts a new slide to the same
// mark.
void ToggleSlideButton::UpdateView() {
    if (_isToggled) {
        SetEnabledState();
    } else {
        SetDisabledState();
    }
}

void ToggleSlideButton::SetEnabledState() {
    _isToggled = true;
    _background->SetEnabled(true);
    // Only the mark's local x is used, so the knob's y and z stay as the template has them.
    SlideKnob(_rightGuiding->localPosition().x, "ToggleSlideButton::SetEnabledState");
}

void ToggleSlideButton::SetDisabledState() {
    _isToggled = false;
    _background->SetEnabled(false);
    SlideKnob(_leftGuiding->localPosition().x, "ToggleSlideButton::SetDisabledState");
}

void ToggleSlideButton::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    binder.Reference("_background", _background);
    binder.Reference("_toggle", _toggle);
    binder.Reference("_leftGuiding", _leftGuiding);
    binder.Reference("_rightGuiding", _rightGuiding);
}

void ToggleSlideButton::PerformOnClick() {
    BaseBtn::PerformOnClick();
    if (_isToggled) {
        SetDisabledState();
    } else {
        SetEnabledState();
    }
}

void ToggleSlideButton::OnDestroy() {
    // The slide moves the knob's transform, so it is stopped before the base class tears down.
    if (_tween) _tween->Kill();
    _tween = nullptr;
    // The press and release animations would go on scaling a destroyed graphic.
    BaseBtn::OnDestroy();
}

void ToggleSlideButton::SlideKnob(float x, const char* label) {
    using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;
    _tween = Dbg::DOLocalMoveXDbg(_toggle->transform(), label, x, TOGGLE_ANIM_DURATION, false);
}

}  // namespace kestrune::ui
