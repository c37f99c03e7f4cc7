#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class Sprite;

// One piece of a drawn sprite: a rect of the shape's local space and the part of the texture
// (fractions) that it shows.
struct SpriteQuad {
    Rect area;
    Rect uv;
};

// An affine map from a shape's local space to target pixels (orthographic cameras keep
// parallels parallel): origin + x * perX + y * perY.
struct LocalToTarget {
    Vector2 origin;
    Vector2 perX;
    Vector2 perY;

    // From three points of the target: where local (0, 0), (1, 0) and (0, 1) land.
    static LocalToTarget Through(Vector2 at00, Vector2 at10, Vector2 at01);
    Vector2 Map(Vector2 local) const { return origin + perX * local.x + perY * local.y; }
    // Lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> Corners(const Rect& local) const;
    // Target pixels per local unit along the local y axis.
    float verticalScale() const { return perY.magnitude(); }
};

// Cuts a sprite into the quads that draw it over an area, the ways images and sprite
// renderers draw: whole, nine-sliced by its borders, or tiled. `pixelsPerUnit` is sprite pixels
// per unit of the area.
class SpriteQuads {
public:
    // The sprite's rect in fractions of its texture (a mirrored rect gives a mirrored uv).
    static Rect UvOf(const Sprite& sprite);

    // Corners keep their size (shrunk together when the area is smaller than the borders);
    // edges and centre stretch. Without a centre the middle is left out.
    static void Sliced(const Sprite& sprite, const Rect& area, float pixelsPerUnit, bool fillCenter,
                       std::vector<SpriteQuad>& out);
    // Corners as sliced; edges repeat along their length and the centre both ways, the last
    // tile cut at the area's edge. Far too many tiles (a tiny sprite over a big area) are
    // made larger, so that one draw stays bounded.
    static void Tiled(const Sprite& sprite, const Rect& area, float pixelsPerUnit, bool fillCenter,
                      std::vector<SpriteQuad>& out);
};

}  // namespace engine
