#pragma once

#include "platform/engine/core/Script.h"

namespace engine {

class GameObject;
class Graphic;

// A dissolve effect on the UI graphic of its object: the effect factor runs from 0 (the graphic
// whole) to 1 (dissolved away). Switched on and off per graphic with the component's enabled
// flag; a disabled effect leaves the graphic as it is whatever its factor. Headless, the
// dissolve shows as the part of the graphic's alpha that is left.
class UIDissolve : public Script {
public:
    float effectFactor() const { return effectFactor_; }
    // Clamped to 0..1.
    void SetEffectFactor(float factor);
    // The graphic on the same object, or null.
    Graphic* graphic() const;

    // The share of the graphic on `object` that its enabled dissolve effects leave (1 without).
    static float VisibleFraction(const GameObject* object);

    static void RegisterComponent();

private:
    float effectFactor_ = 0.0f;
};

}  // namespace engine
