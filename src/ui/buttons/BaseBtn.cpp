/*
 * Turns the engine button's pointer events and click into a press animation, feedback and a
 * listener list. The pointer handlers drive the animations, while the click arrives separately
 * through the subscription made in Start, so the two paths meet only in the button's interactable
 * state. Awake must have resolved _button before Start, Lock or a pointer event uses it. Both
 * animations scale the same graphic, so whichever begins first kills the two stored sequences.
 */
#include "ui/buttons/BaseBtn.h"

#include "content/audio/GameAudioController.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kStepDuration = 0.085f;

// Takes the pointer by reference so that the caller's own field is cleared; an empty one is
// accepted, which lets KillAnimations run before any press.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

void BaseBtn::RegisterComponent() { engine::ComponentRegistry::Register<BaseBtn>("BaseBtn"); }

BaseBtn::ListenerHandle BaseBtn::AddListener(Action onClick) {
    return ClickListener.AddListener(std::move(onClick));
}

void BaseBtn::RemoveListener(ListenerHandle handle) { ClickListener.RemoveListener(handle); }

void BaseBtn::RemoveAllListeners() { ClickListener.RemoveAllListeners(); }

engine::RectTransform* BaseBtn::RectBtn() const { return _rectBtn.get(); }

void BaseBtn::Lock() { _button->SetInteractable(false); }

void BaseBtn::Unlock() { _button->SetInteractable(true); }

// Reads back the flag that Lock and Unlock write, whereas the pointer handlers ask
// IsInteractable().
bool BaseBtn::IsLocked() const { return !_button->interactable(); }

void BaseBtn::ReloadLayout() {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectBtn.get());
}

void BaseBtn::OnPointerDown(engine::PointerEventData&) {
    if (IsInteractable()) AnimationDown();
}

void BaseBtn::OnPointerUp(engine::PointerEventData&) {
    if (IsInteractable()) AnimationUp();
}

void BaseBtn::Dispose() {
    ClickListener.RemoveAllListeners();
    KillAnimations();
}

// Optional, because Awake fills whichever of the two the template leaves out.
void BaseBtn::Bind(engine::Binder& binder) {
    engine::BindFields::OptionalReference(binder, "_button", _button);
    engine::BindFields::OptionalReference(binder, "_rectBtn", _rectBtn);
}

void BaseBtn::PerformOnClick() {
    audio::GameAudioController::PlaySound(*this, "new_ui_click_04", 0.42f, false,
                                          audio::GameAudioController::EType::Sound);
    haptics::Haptics::Haptic(haptics::HapticTypes::Selection);
}

void BaseBtn::AnimationDown() {
    KillAnimations();
    if (!_rectBtn) return;  // Nothing to scale: the press stays still.
    _animDownSequence = tween::Sequence::Create();
    _animDownSequence->Insert(
        0.0f, Dbg::DOScaleDbg(_rectBtn.get(), "BaseBtn :: AnimationDown", 0.9f, kStepDuration));
}

// Killing the press first matters on a quick tap: a release 0.03 s after the press would otherwise
// leave two tweens pulling the scale towards 0.9 and 1.1 at once. The appended step starts when
// the inserted one ends, at 0.085 s, and settles at 0.17 s.
void BaseBtn::AnimationUp() {
    KillAnimations();
    if (!_rectBtn) return;
    _animUpSequence = tween::Sequence::Create();
    _animUpSequence->Insert(
        0.0f, Dbg::DOScaleDbg(_rectBtn.get(), "BaseBtn :: AnimationUp", 1.1f, kStepDuration));
    _animUpSequence->Append(
        Dbg::DOScaleDbg(_rectBtn.get(), "BaseBtn :: AnimationUp (1)", 1.0f, kStepDuration));
}

void BaseBtn::Awake() {
    if (!_button) _button = gameObject()->GetComponent<engine::Button>();
    // With neither the field nor a child, _rectBtn stays null and the animations return early.
    if (!_rectBtn && transform()->childCount() > 0) {
        _rectBtn = transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
    }
}

void BaseBtn::Start() {
    PerformOnStart();
    _button->onClick().AddListener([this] { OnClick(); });
}

void BaseBtn::OnDestroy() { Dispose(); }

bool BaseBtn::IsInteractable() const { return _button->IsInteractable(); }

void BaseBtn::KillAnimations() {
    Kill(_animDownSequence);
    Kill(_animUpSequence);
}

// Subclasses change the feedback by overriding PerformOnClick; the listeners are invoked here, so
// such an override cannot drop them.
void BaseBtn::OnClick() {
    PerformOnClick();
    ClickListener.Invoke();
}

}  // namespace kestrune::ui
