#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SpriteQuads.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Graphic;
class Image;
class RawImage;
class RectTransform;
class Sprite;
struct Vector3;

// Turns one graphic into draws: its rect, through `toTarget` (world point to target pixel),
// filled as an image, raw image or text shows it, in its visible colour (colour, renderer
// tint, canvas-group alpha, the material's "_Color" when it has one), inside `clip`.
class GraphicDrawer {
public:
    using WorldToTarget = std::function<Vector2(const Vector3&)>;

    GraphicDrawer(Rasterizer& target, WorldToTarget toTarget);

    void Draw(const Graphic& graphic, const PixelBox& clip);
    // A sprite stretched over a rect (null: the colour alone).
    void DrawStretched(const RectTransform& rect, const Sprite* sprite, Color color,
                       const PixelBox& clip);
    // The target pixels that a rect covers (its bounding box), less `padding` (left, bottom,
    // right, top; local units): what masks clip to.
    PixelBox BoxOf(const Graphic& graphic) const;
    PixelBox BoxOf(const RectTransform& rect, Vector4 padding = {}) const;

    // The colour a graphic shows with `base` in place of its own colour.
    static Color Shown(const Graphic& graphic, Color base);

private:
    // The rect's local space (pivot at the origin) to target pixels; false when it has none.
    bool MapOf(const RectTransform& rect, LocalToTarget& map) const;
    void DrawImage(const Image& image, const LocalToTarget& map, const Rect& rect,
                   const PixelBox& clip);
    void DrawFilled(const Image& image, const LocalToTarget& map, const Rect& area, const Rect& uv,
                    const PixelView& texture, Color color, const PixelBox& clip);
    void DrawRawImage(const RawImage& image, const LocalToTarget& map, const Rect& rect,
                      const PixelBox& clip);

    Rasterizer& target_;
    WorldToTarget toTarget_;
    std::vector<SpriteQuad> quads_;
};

}  // namespace engine
