/*
 * Turns a left click into onClick when the button is alive, active and interactable; direct calls
 * to Press pass the same checks, and clicks of other pointer buttons are ignored.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/input/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsAlive() || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::RegisterComponent() {
    ComponentRegistry::Register<Button>(
        "Button", [](Button& button, Binder& b) { BindSelectable(button, b); });
}

}  // namespace engine
