#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"

namespace engine {

class Graphic;
class RectTransform;

// Clips its subtree to the shape of the graphic on its object; pointer hits outside its rect do
// not reach the graphics below it. showMaskGraphic false hides the graphic but keeps clipping.
class Mask : public Script, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // Live and with a graphic to mask by.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    static void RegisterComponent();

protected:
    void Awake() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
