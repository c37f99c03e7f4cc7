#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

class RectTransform;

// Clips its subtree to its rect, less `padding` (left, bottom, right, top); pointer hits
// outside that area do not reach the graphics below it. softness fades the edges when drawn.
class RectMask2D : public Script, public ICanvasRaycastFilter {
public:
    Vector4 padding() const { return padding_; }
    void SetPadding(Vector4 padding) { padding_ = padding; }
    Vector2 softness() const { return softness_; }
    void SetSoftness(Vector2 softness) { softness_ = softness; }
    RectTransform* rectTransform() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    static void RegisterComponent();

protected:
    void Awake() override;

private:
    Vector4 padding_;
    Vector2 softness_;
};

}  // namespace engine
