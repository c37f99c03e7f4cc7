/*
 * Limits pointer hits to the rectangle of a soft mask and registers its sprite and invertMask
 * fields for binding.
 */
#include "platform/engine/SoftMask.h"

#include "platform/engine/Binder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RectTransformUtility.h"
#include "platform/engine/Sprite.h"

namespace engine {

void SoftMask::Awake() { RectTransform::Require(gameObject()); }

// Null when the object has a plain transform; Awake asks for a RectTransform first.
RectTransform* SoftMask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Graphic* SoftMask::sourceGraphic() const { return gameObject()->GetComponent<Graphic>(); }

bool SoftMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A mask that is destroyed, inactive or disabled limits nothing, so every point passes.
    if (!IsAlive() || !isActiveAndEnabled()) return true;
    // Only the rectangle counts here; the sprite is not looked at.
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
