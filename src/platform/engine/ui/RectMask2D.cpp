/*
 * Decides whether a pointer hit may reach the graphics under a mask. Awake makes sure the object
 * has a rect transform, and the raycast test brings the screen point into that rect's local space
 * and checks it against the padded area.
 */
#include "platform/engine/ui/RectMask2D.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

void RectMask2D::Awake() { RectTransform::Require(gameObject()); }

RectTransform* RectMask2D::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A disabled or destroyed mask filters nothing, so hits pass.
    if (!IsAlive() || !isActiveAndEnabled()) return true;
    const RectTransform* rect = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                  local)) {
        return false;
    }
    const Rect r = rect->rect();
    // An x range of -50 to 50 with padding x 10 and z 20 leaves -40 to 30.
    const Rect clip = Rect::MinMaxRect(r.xMin() + padding_.x, r.yMin() + padding_.y,
                                       r.xMax() - padding_.z, r.yMax() - padding_.w);
    return clip.Contains(local);
}

void RectMask2D::RegisterComponent() {
    ComponentRegistry::Register<RectMask2D>("RectMask2D", [](RectMask2D& mask, Binder& b) {
        b.Field("padding", mask.padding_);
        b.Field("softness", mask.softness_);
    });
}

}  // namespace engine
