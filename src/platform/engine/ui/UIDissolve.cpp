/*
 * Stores a clamped dissolve factor and combines the factors of all enabled effects on an object
 * into the fraction that stays visible.
 */
#include "platform/engine/ui/UIDissolve.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

void UIDissolve::SetEffectFactor(float factor) { effectFactor_ = Mathf::Clamp01(factor); }

Graphic* UIDissolve::graphic() const {
    return IsAlive() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

float UIDissolve::VisibleFraction(const GameObject* object) {
    if (object == nullptr) return 1.0f;
    float fraction = 1.0f;
    for (const UIDissolve* dissolve : object->GetComponents<UIDissolve>()) {
        if (!dissolve->IsAlive() || !dissolve->enabled()) continue;
        // Effects multiply rather than add: two at 0.5 leave 0.25, and one at 1 leaves 0.
        fraction *= 1.0f - dissolve->effectFactor();
    }
    return fraction;
}

void UIDissolve::RegisterComponent() {
    ComponentRegistry::Register<UIDissolve>("UIDissolve", [](UIDissolve& dissolve, Binder& b) {
        b.Field("effectFactor", dissolve.effectFactor_);
        // The field is bound directly, bypassing SetEffectFactor, so the range is enforced again
        // here.
        dissolve.effectFactor_ = Mathf::Clamp01(dissolve.effectFactor_);
    });
}

}  // namespace engine
