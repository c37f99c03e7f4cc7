#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class RenderTexture;
class Texture2D;

// RGBA pixels (8 bits per channel, rows from the bottom) that draws sample. Null pixels draw
// the colour alone.
struct PixelView {
    const std::uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;

    static PixelView Of(const Texture2D& texture);
    static PixelView Of(const RenderTexture& texture);
    bool empty() const { return rgba == nullptr || width <= 0 || height <= 0; }
};

// A box of whole pixels of the target, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox Intersect(const PixelBox& other) const;
    // The pixels whose centres lie inside `rect` (target pixels, y up).
    static PixelBox Covering(const Rect& rect);
};

// Draws into a render texture: solid and textured quads and triangles, and coverage bitmaps
// (glyphs), each multiplied by a colour and blended over what is there with straight alpha in
// the texture's own (sRGB) values, as mobile UIs blend. Positions are target pixels from the
// lower left corner; a pixel is drawn when its centre lies inside the shape and the clip box.
// Textures are sampled at the nearest texel, clamped at their edges.
class Rasterizer {
public:
    // Creates the target's pixels when they do not exist yet.
    explicit Rasterizer(RenderTexture& target);
    // Flushes.
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelBox bounds() const { return {0, 0, width_, height_}; }

    // The whole target. Rows are cleared when a draw first touches them (while they are still
    // in the cache for it) or at Flush, whichever comes first.
    void Clear(Color color);
    // Only the pixels of `box`, at once.
    void Clear(Color color, const PixelBox& box);
    // Clears the rows still waiting for it: the target is whole from here on, and when the
    // rasteriser goes.
    void Flush();

    // A stencil over the target: one byte per pixel (rows from the bottom, as the target's),
    // 0 where draws leave the target alone and 255 where they show; null (the default) shows
    // them everywhere. The plane must outlive the draws that use it.
    void SetMaskPlane(const std::uint8_t* plane) { maskPlane_ = plane; }
    const std::uint8_t* maskPlane() const { return maskPlane_; }

    // A four-cornered shape (lower left, upper left, upper right, lower right, as rect corners
    // are listed) showing the `uv` part of `texture` (fractions; xMin/yMin at the lower left
    // corner). An axis-aligned rect takes a fast path; any other shape is drawn as two
    // triangles.
    void DrawQuad(const std::array<Vector2, 4>& corners, const Rect& uv, const PixelView& texture,
                  Color color, const PixelBox& clip);
    // One triangle with a texture coordinate (fractions) at each corner.
    void DrawTriangle(const std::array<Vector2, 3>& points, const std::array<Vector2, 3>& uvs,
                      const PixelView& texture, Color color, const PixelBox& clip);
    // An 8-bit coverage bitmap (its first row is the top one) in `color`: its top left pixel
    // lands on target pixel (x, top).
    void DrawCoverage(const std::uint8_t* coverage, int width, int height, int stride, int x,
                      int top, Color color, const PixelBox& clip);

private:
    // Clears row y first when it is still waiting for a clear.
    void Touch(int y) {
        if (pending_ != 0 && pendingRows_[static_cast<std::size_t>(y)] != 0) ClearRow(y);
    }
    void ClearRow(int y);
    void DrawAxisAlignedMasked(const Rect& area, const Rect& uv, const PixelView& texture,
                               Color color, const PixelBox& box);
    void DrawAxisAligned(const Rect& area, const Rect& uv, const PixelView& texture, Color color,
                         const PixelBox& clip);

    std::uint8_t* pixels_;
    int width_;
    int height_;
    const std::uint8_t* maskPlane_ = nullptr;
    // A row of the clear colour, and which rows still wait for it (how many).
    std::vector<std::uint8_t> clearRow_;
    std::vector<std::uint8_t> pendingRows_;
    int pending_ = 0;
    // Texel columns of the quad being drawn, kept between draws to spare allocations.
    std::vector<int> columns_;
    // The pixels of the row being blended (texels or the colour), kept between draws.
    std::vector<std::uint8_t> span_;
};

}  // namespace engine
