/*
 * Turns a sprite and an area into pairs of local rect and texture rect, ready to be mapped to
 * target pixels. Sliced and Tiled both start from CutsOf, which places four cut lines per axis in
 * the area and in the texture, and Cell picks one of the nine pieces between them. Sliced emits
 * each piece once, Tiled passes it on to Tile for repeating. Both append to the caller's list
 * without clearing it. LocalToTarget then carries the rects' corners to the target.
 */
#include "platform/engine/render/SpriteQuads.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Tiles one tiled draw may make, so that a tiny sprite over a big area stays a bounded draw.
constexpr float kMaxTiles = 4096.0f;

// The cut lines of a nine-slice: the area's and the texture's, each from min to max.
struct Cuts {
    std::array<float, 4> xs;
    std::array<float, 4> ys;
    std::array<float, 4> us;
    std::array<float, 4> vs;
};

// Borders are in sprite pixels, ordered left, bottom, right, top. Division by pixelsPerUnit brings
// them to area units: 10 pixels at 100 per unit make 0.1.
Cuts CutsOf(const Sprite& sprite, const Rect& area, float pixelsPerUnit) {
    const Vector4& border = sprite.border();
    // Zero or a negative value would break the divisions, so it counts as 1.
    const float perUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    float left = border.x / perUnit;
    float bottom = border.y / perUnit;
    float right = border.z / perUnit;
    float top = border.w / perUnit;
    // Borders wider than the area shrink together, as the sliced images of a UI do.
    if (left + right > area.width && left + right > 0.0f) {
        // Borders of 3 and 1 over a width of 2 scale by 0.5 to 1.5 and 0.5. They then meet exactly
        // and the middle column has no width.
        const float scale = std::max(0.0f, area.width) / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > area.height && bottom + top > 0.0f) {
        const float scale = std::max(0.0f, area.height) / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    const Rect& r = sprite.rect();
    // At least 1, so that an empty texture doesn't cause a division by zero.
    const auto width = static_cast<float>(std::max(1, sprite.texture()->width()));
    const auto height = static_cast<float>(std::max(1, sprite.texture()->height()));
    Cuts cuts;
    cuts.xs = {area.xMin(), area.xMin() + left, area.xMax() - right, area.xMax()};
    cuts.ys = {area.yMin(), area.yMin() + bottom, area.yMax() - top, area.yMax()};
    // The texture cuts use the unshrunk borders, so a shrunk corner still shows its whole part of
    // the texture, only smaller.
    cuts.us = {r.xMin() / width, (r.xMin() + border.x) / width, (r.xMax() - border.z) / width,
               r.xMax() / width};
    cuts.vs = {r.yMin() / height, (r.yMin() + border.y) / height, (r.yMax() - border.w) / height,
               r.yMax() / height};
    return cuts;
}

// Column i counts from the left and row j from the bottom. Both must be 0 to 2, since the cell
// ends at cut line i + 1 or j + 1.
Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int i, int j) {
    return Rect::MinMaxRect(xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(j)],
                            xs[static_cast<std::size_t>(i) + 1],
                            ys[static_cast<std::size_t>(j) + 1]);
}

// Repeats `uv` over `cell` in tiles of tileWidth x tileHeight (0: one tile stretched over that
// axis); the last tile on each axis shows the matching part of the texture.
void Tile(const Rect& cell, const Rect& uv, float tileWidth, float tileHeight,
          std::vector<SpriteQuad>& out) {
    if (cell.width <= 0.0f || cell.height <= 0.0f) return;
    if (tileWidth <= 0.0f) tileWidth = cell.width;
    if (tileHeight <= 0.0f) tileHeight = cell.height;
    const float tiles = std::ceil(cell.width / tileWidth) * std::ceil(cell.height / tileHeight);
    if (tiles > kMaxTiles) {
        // Growing both sides by the square root divides the count by the excess. A 100 x 100 cell
        // with tiles of 0.5 would need 40000; the factor is 3.125, the tiles become 1.5625 and 64
        // x 64 = 4096 remain.
        const float grow = std::sqrt(tiles / kMaxTiles);
        tileWidth *= grow;
        tileHeight *= grow;
    }
    for (float y = cell.yMin(); y < cell.yMax(); y += tileHeight) {
        const float height = std::min(tileHeight, cell.yMax() - y);
        for (float x = cell.xMin(); x < cell.xMax(); x += tileWidth) {
            // A cell 2.5 wide with tiles of 1 gets widths 1, 1 and 0.5, and the last one takes
            // half of the uv width, so the pattern is cut, not squeezed.
            const float width = std::min(tileWidth, cell.xMax() - x);
            out.push_back({Rect(x, y, width, height), Rect(uv.x, uv.y, uv.width * width / tileWidth,
                                                           uv.height * height / tileHeight)});
        }
    }
}

}  // namespace

LocalToTarget LocalToTarget::Through(Vector2 at00, Vector2 at10, Vector2 at01) {
    // The differences are the images of the unit axes. With (0, 0) at (100, 50) and (1, 0) at
    // (200, 50), perX is (100, 0) and local (0.5, 0) lands at (150, 50).
    return {at00, at10 - at00, at01 - at00};
}

std::array<Vector2, 4> LocalToTarget::Corners(const Rect& local) const {
    return {Map({local.xMin(), local.yMin()}), Map({local.xMin(), local.yMax()}),
            Map({local.xMax(), local.yMax()}), Map({local.xMax(), local.yMin()})};
}

Rect SpriteQuads::UvOf(const Sprite& sprite) {
    // A 64 x 32 sprite at (32, 0) in a 128 x 64 texture gives x 0.25, y 0, width 0.5 and height
    // 0.5.
    const auto width = static_cast<float>(std::max(1, sprite.texture()->width()));
    const auto height = static_cast<float>(std::max(1, sprite.texture()->height()));
    const Rect& r = sprite.rect();
    return {r.x / width, r.y / height, r.width / width, r.height / height};
}

void SpriteQuads::Sliced(const Sprite& sprite, const Rect& area, float pixelsPerUnit,
                         bool fillCenter, std::vector<SpriteQuad>& out) {
    const Cuts cuts = CutsOf(sprite, area, pixelsPerUnit);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect cell = Cell(cuts.xs, cuts.ys, i, j);
            // A missing border leaves cells without width or height. A sprite with no borders at
            // all is left with the centre cell alone, and adds nothing when fillCenter is false.
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            out.push_back({cell, Cell(cuts.us, cuts.vs, i, j)});
        }
    }
}

void SpriteQuads::Tiled(const Sprite& sprite, const Rect& area, float pixelsPerUnit,
                        bool fillCenter, std::vector<SpriteQuad>& out) {
    const Cuts cuts = CutsOf(sprite, area, pixelsPerUnit);
    const Vector4& border = sprite.border();
    const float perUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    // The tile is the sprite's middle between the borders: 64 pixels with borders of 16 at 100 per
    // unit give 0.32. The absolute value serves mirrored rects, whose size is negative. Borders
    // that use up the whole sprite give 0 or less, which Tile treats as a stretch.
    const float tileWidth = (std::fabs(sprite.rect().width) - border.x - border.z) / perUnit;
    const float tileHeight = (std::fabs(sprite.rect().height) - border.y - border.w) / perUnit;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect cell = Cell(cuts.xs, cuts.ys, i, j);
            const Rect uv = Cell(cuts.us, cuts.vs, i, j);
            // Corners keep their size; edges repeat along their length, the centre both ways.
            Tile(cell, uv, i == 1 ? tileWidth : 0.0f, j == 1 ? tileHeight : 0.0f, out);
        }
    }
}

}  // namespace engine
