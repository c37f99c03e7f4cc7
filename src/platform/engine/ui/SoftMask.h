#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"

#include <memory>

namespace engine {

class Graphic;
class RectTransform;
class Sprite;

// A soft-edged mask: its subtree shows through the alpha of a mask sprite (or of the graphic on
// its object) stretched over its rect. Its own graphic is not drawn. Headless, it clips pointer
// hits to its rect like a Mask.
class SoftMask : public Script, public ICanvasRaycastFilter {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float invertMask() const { return invertMask_; }
    void SetInvertMask(float value) { invertMask_ = value; }
    RectTransform* rectTransform() const;
    // The graphic whose shape masks when no sprite is set.
    Graphic* sourceGraphic() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    static void RegisterComponent();

protected:
    void Awake() override;

private:
    std::shared_ptr<Sprite> sprite_;
    float invertMask_ = 0.0f;
};

}  // namespace engine
