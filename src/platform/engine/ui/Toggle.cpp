/*
 * Holds an on/off state, shows it through a graphic's alpha and keeps a ToggleGroup informed.
 * Clicks go through InternalToggle to SetIsOn, and both public setters end in Set, which applies
 * the group's rules, updates the graphic and may invoke the event. OnEnable and OnDisable register
 * and unregister the toggle with its group.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group_.get()) owner->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group_.get()) owner->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group_.get()) owner->UnregisterToggle(this);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // A disabled toggle just remembers its group; OnEnable registers it later.
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
    if (value == isOn_) return;
    ToggleGroup* owner = group_.get();
    // While disabled the toggle is not registered, so the group's rules are not applied to it.
    const bool grouped = owner != nullptr && isActiveAndEnabled();
    // The last toggle on in a group that needs one stays on.
    if (grouped && !value && !owner->allowSwitchOff() && owner->AnyTogglesOn() &&
        owner->ActiveToggles().size() == 1) {
        return;
    }
    // Stored before the group and the listeners hear of it, so a call back into this toggle reads
    // the new state, and setting the same value again returns at once.
    isOn_ = value;
    if (grouped && isOn_) owner->NotifyToggleOn(this, sendCallback);
    ShowGraphic();
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic_.get()) mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::RegisterComponent() {
    ComponentRegistry::Register<Toggle>("Toggle", [](Toggle& toggle, Binder& b) {
        BindSelectable(toggle, b);
        // The state is bound directly, without Set; Awake and OnEnable call ShowGraphic to bring
        // the graphic in line.
        b.Field("isOn", toggle.isOn_);
        BindFields::OptionalReference(b, "group", toggle.group_);
        BindFields::OptionalReference(b, "graphic", toggle.graphic_);
    });
}

}  // namespace engine
