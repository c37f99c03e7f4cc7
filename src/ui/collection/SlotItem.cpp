/*
 * Drives one slot through three display states, each with its own marker and tap callback. The
 * state setters share one order: switch the marker, drop the old callbacks, store a new one if
 * given, set up the tap, and record the state last. One button listener serves all three states
 * and looks at the recorded state when tapped. Init should come before SetModifier, which needs
 * the factory for the icon. The scale animations run beside this and do not change the state.
 */
#include "ui/collection/SlotItem.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibItem.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/ModifierViewParts.h"

#include <string>
#include <utility>

namespace kestrune::ui {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void SlotItem::RegisterComponent() { engine::ComponentRegistry::Register<SlotItem>("SlotItem"); }

void SlotItem::Init(UiFactory& uiFactory) {
    _uiFactory = &uiFactory;
    _lvlOpened->SetText("");
}

void SlotItem::SetModifier(std::int32_t modifierId, OnClick onClick) {
    _modifierId = modifierId;
    // Find may give null; the slot still becomes Used with this id, and only ModifierLib() is then
    // empty.
    _modifierLib = ModifierViewParts::Find(modifierId);
    // A modifier the library does not hold keeps the template's title and icon.
    if (_modifierLib) {
        if (_title) _title->SetText(_modifierLib->title);
        if (_uiFactory != nullptr) ModifierViewParts::LoadIcon(*_uiFactory, *_modifierLib, _icon);
    }
    ShowMarker(EState::Used);
    ForgetCallbacks();
    _onClick = std::move(onClick);
    if (_onClick) {
        EnableTap();
    } else {
        // The listener stays attached and only the button is disabled; a later EnableTap finds the
        // handle and just switches the button on again.
        DisableTap(false);
    }
    _state = EState::Used;
}

// _modifierId and _modifierLib keep their last values, as they do when locking, so they describe
// the slot only while State() is Used.
void SlotItem::SetEmpty() {
    ShowMarker(EState::Empty);
    ForgetCallbacks();
    DisableTap(true);
    _state = EState::Empty;
}

void SlotItem::SetEmpty(OnEmptyClick onClick) {
    ShowMarker(EState::Empty);
    ForgetCallbacks();
    _onEmptyClick = std::move(onClick);
    EnableTap();
    _state = EState::Empty;
}

void SlotItem::SetLock() {
    ShowMarker(EState::Lock);
    ForgetCallbacks();
    DisableTap(true);
    _state = EState::Lock;
}

void SlotItem::SetLock(OnLockClick onClick) {
    ShowMarker(EState::Lock);
    ForgetCallbacks();
    _onLockClick = std::move(onClick);
    EnableTap();
    _state = EState::Lock;
}

// Without a locale the prefix is empty, and level 5 reads "5".
void SlotItem::SetTextLvlOpened(std::int32_t lvl) {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    const std::string prefix = locale != nullptr ? locale->shared.lvl : std::string();
    _lvlOpened->SetText(prefix + std::to_string(lvl));
}

// With delay 0.1 and time 0.3 the slot keeps its scale until 0.1, snaps to 0, and is at full size
// at 0.4.
void SlotItem::InitAnim(float time, float delay) {
    _sequence = tween::Sequence::Create();
    _sequence->AppendInterval(delay);
    engine::Ref<engine::Transform> view = transform();
    _sequence->AppendCallback([view] {
        if (view) view->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    });
    _sequence->Append(
        DebugTweenShortcutExtensions::DOScaleDbg(transform(), "SlotItem :: InitAnim", 1.0f, time));
}

// With delay 0.1 and time 0.2 the slot shrinks until 0.3, onDone runs while the scale is 0, and it
// is full size again at 0.5. That moment lets a caller change the content unseen.
void SlotItem::ShowAnim(float time, float delay, Action onDone) {
    _sequence = tween::Sequence::Create();
    _sequence->AppendInterval(delay);
    _sequence->Append(
        DebugTweenShortcutExtensions::DOScaleDbg(transform(), "SlotItem :: ShowAnim (1)", 0.0f, time));
    _sequence->AppendCallback([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequence->Append(DebugTweenShortcutExtensions::DOScaleDbg(transform(), "SlotItem :: ShowAnim (2)",
                                                               1.0f, time));
}

void SlotItem::HideAnim(float time) {
    _sequence = tween::Sequence::Create();
    _sequence->Append(
        DebugTweenShortcutExtensions::DOScaleDbg(transform(), "SlotItem :: HideAnim", 0.0f, time));
}

void SlotItem::Dispose() {
    if (_button) _button->onClick().RemoveAllListeners();
    // Reset along with the listeners: a stale handle would make the next EnableTap skip adding
    // one.
    _tapHandle.reset();
    ForgetCallbacks();
}

void SlotItem::Bind(engine::Binder& binder) {
    binder.Reference("_lock", _lock);
    binder.Reference("_empty", _empty);
    binder.Reference("_used", _used);
    binder.Reference("_button", _button);
    engine::BindFields::OptionalReference(binder, "_title", _title);
    binder.Reference("_lvlOpened", _lvlOpened);
    binder.Reference("_icon", _icon);
}

void SlotItem::OnDestroy() {
    // Stops an unfinished animation, so that its tweens do not go on scaling a slot that is being
    // destroyed.
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
}

void SlotItem::ShowMarker(EState state) {
    _lock->SetActive(state == EState::Lock);
    _empty->SetActive(state == EState::Empty);
    _used->SetActive(state == EState::Used);
}

void SlotItem::ForgetCallbacks() {
    _onClick = nullptr;
    _onEmptyClick = nullptr;
    _onLockClick = nullptr;
}

void SlotItem::EnableTap() {
    _button->SetEnabled(true);
    // The handle check keeps repeated setters from adding a second listener, which would raise the
    // callback twice per tap.
    if (!_tapHandle) _tapHandle = _button->onClick().AddListener([this] { OnButtonClick(); });
}

void SlotItem::DisableTap(bool unbind) {
    _button->SetEnabled(false);
    if (unbind && _tapHandle) {
        _button->onClick().RemoveListener(*_tapHandle);
        _tapHandle.reset();
    }
}

// A callback that calls SetEmpty resets the member std::function it came from; the local copy
// keeps its captures alive until the call returns.
void SlotItem::OnButtonClick() {
    // Copies: a callback may change the slot's state.
    switch (_state) {
        case EState::Lock:
            if (auto onLock = _onLockClick) onLock(*this);
            break;
        case EState::Used:
            if (auto onClick = _onClick) onClick(*this, _modifierId);
            break;
        case EState::Empty:
            if (auto onEmpty = _onEmptyClick) onEmpty();
            break;
    }
}

}  // namespace kestrune::ui
