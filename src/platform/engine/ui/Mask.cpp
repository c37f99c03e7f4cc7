/*
 * Answers whether a mask is in force and whether a pointer position passes it, testing hits
 * against the object's rect rather than the shape of its graphic.
 */
#include "platform/engine/ui/Mask.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

void Mask::Awake() { RectTransform::Require(gameObject()); }

Graphic* Mask::graphic() const { return gameObject()->GetComponent<Graphic>(); }

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Without a living graphic there is no shape to clip by, so the mask counts as off.
bool Mask::MaskEnabled() const {
    const Graphic* shape = graphic();
    return IsAlive() && isActiveAndEnabled() && shape != nullptr && shape->IsAlive();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A dead or disabled mask filters nothing, so it lets hits through everywhere.
    if (!IsAlive() || !isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                              eventCamera);
}

void Mask::RegisterComponent() {
    ComponentRegistry::Register<Mask>(
        "Mask", [](Mask& mask, Binder& b) { b.Field("showMaskGraphic", mask.showMaskGraphic_); });
}

}  // namespace engine
