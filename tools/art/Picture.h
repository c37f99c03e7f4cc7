#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FontFace;
}

namespace kestrune::art {

// A colour of the pictures: sRGB values with straight alpha, each 0..1, blended as the UI
// blends them.
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument for anything else.
    static Colour Hex(std::string_view text);
    Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), by that share.
    Colour Shade(float amount) const;
    static Colour Mix(const Colour& from, const Colour& to, float t);
    // The relative luminance of the colour (WCAG), 0 for black to 1 for white.
    float Luminance() const;
};

// What fills a mask at a point (pixel centres at x + 0.5, y + 0.5; y grows downwards).
using Paint = std::function<Colour(float x, float y)>;
Paint Solid(Colour colour);
// From `top` at y0 to `bottom` at y1, clamped beyond.
Paint Vertical(Colour top, Colour bottom, float y0, float y1);
// From `centre` at the point to `edge` at `radius` from it.
Paint Radial(Colour centre, Colour edge, float cx, float cy, float radius);

// The signed distance (pixels) from a point to a shape's outline: negative inside.
using Shape = std::function<float(float x, float y)>;
Shape Box(float x0, float y0, float x1, float y1, float radius);
Shape Disc(float cx, float cy, float radius);
// A closed polygon through the points (x, y pairs), either winding.
Shape Polygon(std::vector<float> points);
// A star of `points` tips between the outer and the inner radius, the first tip straight up.
Shape Star(float cx, float cy, float outer, float inner, int points, float turn = 0.0f);
// The band of `width` along the shape's outline, centred on it.
Shape Outline(Shape shape, float width);
// The shape grown by `by` pixels (shrunk when negative).
Shape Grow(Shape shape, float by);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);

// A coverage plane of a picture's size, 0..1 per pixel.
class Mask {
public:
    Mask(int width, int height);
    // A shape's coverage, its edge smoothed over `softness` pixels (1 for a crisp edge).
    static Mask Of(int width, int height, const Shape& shape, float softness = 1.0f);

    int width() const { return width_; }
    int height() const { return height_; }
    float At(int x, int y) const;
    void Set(int x, int y, float value);

    // Every pixel the greatest of the coverage within `radius`: an outline around glyphs.
    Mask Dilated(float radius) const;
    Mask Shifted(int dx, int dy) const;
    Mask Times(const Mask& other) const;
    Mask Minus(const Mask& other) const;
    Mask Scaled(float factor) const;
    // The box of the pixels with coverage, [x0, x1) x [y0, y1); empty when none.
    void Bounds(int& x0, int& y0, int& x1, int& y1) const;

private:
    int width_;
    int height_;
    std::vector<float> values_;
};

// An RGBA picture drawn from masks and paints, top row first.
class Picture {
public:
    // Transparent.
    Picture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour At(int x, int y) const;

    // Lays `paint` over the picture where the mask covers it.
    void Fill(const Mask& mask, const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
    // Another picture over this one, its top left corner at (x, y).
    void Draw(const Picture& other, int x, int y);

    // Rows of 8-bit RGBA, the top row first, each channel rounded.
    std::vector<std::uint8_t> Rgba() const;
    std::vector<std::uint8_t> Png() const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// Text and glyph masks from a TrueType face.
class Lettering {
public:
    // One glyph scaled to fit the box (x0, y0, x1, y1) with its aspect kept, centred in it.
    static Mask Glyph(int width, int height, const engine::FontFace& face, char32_t character,
                      float x0, float y0, float x1, float y1);
    // One line of UTF-8 text at `pixelSize` pixels per em, centred on (cx, cy) by its inked box.
    static Mask Line(int width, int height, const engine::FontFace& face, std::string_view text,
                     float pixelSize, float cx, float cy);
    // The line's inked width and height at `pixelSize`.
    static void Measure(const engine::FontFace& face, std::string_view text, float pixelSize,
                        float& inkWidth, float& inkHeight);
};

}  // namespace kestrune::art
