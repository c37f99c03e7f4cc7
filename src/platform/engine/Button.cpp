/*
 * Turns a left click, or a direct call of Press, into the onClick_ event.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Binder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    // Checked here and not in OnPointerClick, so that direct calls of Press obey it too.
    if (!IsAlive() || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::RegisterComponent() {
    ComponentRegistry::Register<Button>(
        "Button", [](Button& button, Binder& b) { BindSelectable(button, b); });
}

}  // namespace engine
