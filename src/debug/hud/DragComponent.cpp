/*
 * Moves the object's own RectTransform, looked up once on waking, in step with the pointer.
 */
#include "debug/hud/DragComponent.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"

namespace kestrune::debugging {

void DragComponent::Awake() { rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void DragComponent::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransform) return;
    // Adding the delta to the present position keeps the panel's offset from the pointer; z is
    // unchanged.
    engine::Vector3 position = rectTransform->position();
    position.x += eventData.delta.x;
    position.y += eventData.delta.y;
    rectTransform->SetPosition(position);
}

}  // namespace kestrune::debugging
