/*
 * Turns the owning object's rect into a pointer filter and binds the mask's two saved fields.
 * Awake asks for a RectTransform, which the hit test later reads through rectTransform(); neither
 * the sprite nor invertMask_ takes part in that test.
 */
#include "platform/engine/ui/SoftMask.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

void SoftMask::Awake() { RectTransform::Require(gameObject()); }

RectTransform* SoftMask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Graphic* SoftMask::sourceGraphic() const { return gameObject()->GetComponent<Graphic>(); }

bool SoftMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A dead or disabled mask filters nothing, so hits pass; IsAlive comes first so that the
    // enabled state is read on a live object only.
    if (!IsAlive() || !isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                              eventCamera);
}

void SoftMask::RegisterComponent() {
    ComponentRegistry::Register<SoftMask>("SoftMask", [](SoftMask& mask, Binder& b) {
        b.Asset("sprite", mask.sprite_);
        b.Field("invertMask", mask.invertMask_);
    });
}

}  // namespace engine
