/*
 * Draws antialiased pictures in software. A Shape is a function giving the signed distance from a
 * point to an edge, negative inside; Mask::Of samples it into coverage from 0 to 1, and
 * Picture::Fill lays a Paint through that coverage over what is already there, so the order of
 * fills decides what ends up on top. Lettering produces masks as well, from font glyphs, and so
 * text takes the same masks operations and paints as shapes. Pixels keep straight alpha as floats
 * until Rgba rounds them to bytes for the PNG encoder.
 */
#include "Picture.h"

#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/FontFace.h"
#include "platform/engine/assets/PngEncoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace kestrune::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Returns -1 for a character that is no hex digit, which Colour::Hex turns into an exception.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the sRGB transfer curve, since luminance weights apply to linear light and not to stored
// channel values.
float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The distance from (x, y) to the segment a-b.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float length = dx * dx + dy * dy;
    // Position of the nearest point along the segment, held to 0..1 so that it never passes an
    // end. A segment of zero length counts as its point a, which avoids dividing by zero.
    const float t = length > 0.0f ? Clamp01(((x - ax) * dx + (y - ay) * dy) / length) : 0.0f;
    const float px = ax + t * dx - x;
    const float py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

// Glyph coverage laid into `mask` with its top left pixel at (x, y).
void Stamp(Mask& mask, const engine::FontFace::Glyph& glyph, int x, int y) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int tx = x + column;
            const int ty = y + row;
            // Glyph pixels that fall off the mask are clipped, so a caller may place a glyph
            // partly outside.
            if (tx < 0 || ty < 0 || tx >= mask.width() || ty >= mask.height()) continue;
            const float value =
                glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)] / 255.0f;
            // Keeps the larger coverage, so the empty corner of one glyph's box cannot erase the
            // ink of a neighbour it overlaps.
            mask.Set(tx, ty, std::max(mask.At(tx, ty), value));
        }
    }
}

}  // namespace

// --- Colour -------------------------------------------------------------------------------

Colour Colour::Hex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        throw std::invalid_argument("no colour: '" + std::string(text) + "'");
    }
    // Alpha starts at 1, so the six-digit form is opaque; only the nine-character form reaches the
    // fourth channel.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Steps over digit pairs, with i + 1 skipping the '#'. For "#F5B82E", i = 0 reads F and 5, 15
    // * 16 + 5 = 245, and stores 245 / 255 = 0.961 as red.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            throw std::invalid_argument("no colour: '" + std::string(text) + "'");
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Positive amounts move towards white, negative towards black. The target carries this colour's
// own alpha, so the mix leaves alpha alone. A channel of 0.4 becomes 0.55 at 0.25 and 0.3 at
// -0.25; amounts beyond 1 either way stop at pure white or black.
Colour Colour::Shade(float amount) const {
    const Colour target =
        amount >= 0.0f ? Colour{1.0f, 1.0f, 1.0f, a} : Colour{0.0f, 0.0f, 0.0f, a};
    return Mix(*this, target, std::fabs(amount));
}

Colour Colour::Mix(const Colour& from, const Colour& to, float t) {
    const float s = Clamp01(t);
    return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s,
            from.b + (to.b - from.b) * s, from.a + (to.a - from.a) * s};
}

float Colour::Luminance() const {
    return 0.2126f * ToLinear(r) + 0.7152f * ToLinear(g) + 0.0722f * ToLinear(b);
}

// --- Paints -------------------------------------------------------------------------------

Paint Solid(Colour colour) {
    return [colour](float, float) { return colour; };
}

// Above y0 the colour stays `top` and below y1 it stays `bottom`, because Mix clamps. An empty or
// reversed range gives `top` throughout.
Paint Vertical(Colour top, Colour bottom, float y0, float y1) {
    return [=](float, float y) {
        return Colour::Mix(top, bottom, y1 > y0 ? (y - y0) / (y1 - y0) : 0.0f);
    };
}

// Beyond the radius the edge colour continues; a radius of zero or less gives the edge colour
// everywhere.
Paint Radial(Colour centre, Colour edge, float cx, float cy, float radius) {
    return [=](float x, float y) {
        const float distance = std::hypot(x - cx, y - cy);
        return Colour::Mix(centre, edge, radius > 0.0f ? distance / radius : 1.0f);
    };
}

// --- Shapes -------------------------------------------------------------------------------

Shape Box(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) * 0.5f;
    const float cy = (y0 + y1) * 0.5f;
    // The radius is cut to half the shorter side, which turns a large one into a pill. The corners
    // must come in order (x0 <= x1, y0 <= y1), as std::clamp needs its upper bound not below its
    // lower one.
    const float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    const float hx = (x1 - x0) * 0.5f - r;
    const float hy = (y1 - y0) * 0.5f - r;
    // Measures from an inner box shrunk by r, then takes r off to round the corners. For Box(0, 0,
    // 10, 10, 2) the inner half size is 3: the centre gives -3 - 2 = -5, and the point (10, 10)
    // gives hypot(2, 2) - 2 = 0.83, outside the rounded corner.
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hx;
        const float qy = std::fabs(y - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Shape Disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

// Takes a flat list x0, y0, x1, y1 and so on. The outline closes itself: the loop starts by
// pairing the first point with the last.
Shape Polygon(std::vector<float> points) {
    if (points.size() < 6 || points.size() % 2 != 0) {
        throw std::invalid_argument("a polygon needs three points at least");
    }
    return [points = std::move(points)](float x, float y) {
        const std::size_t count = points.size() / 2;
        float nearest = std::numeric_limits<float>::infinity();
        bool inside = false;
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            const float ax = points[2 * i];
            const float ay = points[2 * i + 1];
            const float bx = points[2 * j];
            const float by = points[2 * j + 1];
            nearest = std::min(nearest, SegmentDistance(x, y, ax, ay, bx, by));
            // Even-odd test: each edge crossed by a ray to the right flips the state, so doubly
            // enclosed areas are holes. The first comparison holds only when ay and by differ,
            // which keeps the division from meeting zero, so it must stay in front.
            if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

// Corners alternate between outer and inner radius, so 5 points make 10 corners, 36 degrees apart.
// With `turn` (radians) at 0 the first tip points up, as y grows downwards.
Shape Star(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<float> corners;
    const int tips = std::max(points, 2);
    for (int i = 0; i < tips * 2; ++i) {
        const float angle =
            turn - kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? outer : inner;
        corners.push_back(cx + std::cos(angle) * radius);
        corners.push_back(cy + std::sin(angle) * radius);
    }
    return Polygon(std::move(corners));
}

// The line straddles the edge: a width of 4 covers distances from -2 to 2, half of it outside the
// shape.
Shape Outline(Shape shape, float width) {
    return [shape = std::move(shape), half = width * 0.5f](float x, float y) {
        return std::fabs(shape(x, y)) - half;
    };
}

// Lowering the distance moves the edge outwards by `by` pixels; a negative value shrinks the
// shape.
Shape Grow(Shape shape, float by) {
    return [shape = std::move(shape), by](float x, float y) { return shape(x, y) - by; };
}

// With negative meaning inside, min joins two shapes and max keeps their overlap. The sign stays
// exact, but the size can be less than the true distance near the joins, which affects a later
// Grow, Outline or wide softness.
Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::min(a(x, y), b(x, y));
    };
}

// Negating `cut` swaps its inside and outside, so this is the overlap of `from` with everything
// that `cut` leaves free.
Shape Subtract(Shape from, Shape cut) {
    return [from = std::move(from), cut = std::move(cut)](float x, float y) {
        return std::max(from(x, y), -cut(x, y));
    };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

// --- Mask ---------------------------------------------------------------------------------

Mask::Mask(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      values_(static_cast<std::size_t>(width_) * height_, 0.0f) {}

// `softness` is the width in pixels of the ramp across the edge, where coverage is one half. At
// softness 2, a distance of -1 gives 1, 0 gives 0.5 and 1 gives 0. The small minimum prevents a
// division by zero.
Mask Mask::Of(int width, int height, const Shape& shape, float softness) {
    Mask mask(width, height);
    const float soft = std::max(softness, 0.01f);
    for (int y = 0; y < mask.height_; ++y) {
        for (int x = 0; x < mask.width_; ++x) {
            // Samples at the pixel's centre, as Fill does for paints, so shapes and gradients line
            // up.
            const float distance =
                shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            mask.values_[static_cast<std::size_t>(y) * mask.width_ + x] =
                Clamp01(0.5f - distance / soft);
        }
    }
    return mask;
}

// Outside the mask coverage is zero. Dilated, Shifted and the two-mask operations read past the
// borders and rely on this.
float Mask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return values_[static_cast<std::size_t>(y) * width_ + x];
}

// Drops writes outside the mask and clamps the rest, keeping stored coverage within 0..1.
void Mask::Set(int x, int y, float value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    values_[static_cast<std::size_t>(y) * width_ + x] = Clamp01(value);
}

// Each pixel takes the strongest weighted coverage within the radius. Around a single full pixel
// at radius 2, a pixel 1 away gets 1 and one 2 away gets 0.5. The work per pixel grows with the
// square of the radius.
Mask Mask::Dilated(float radius) const {
    Mask out(width_, height_);
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float best = 0.0f;
            // Coverage cannot exceed 1, so the search of further rows stops once that is reached.
            for (int dy = -reach; dy <= reach && best < 1.0f; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // The disc's edge pixels weigh by how far inside it they lie.
                    const float weight = Clamp01(
                        radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
                    if (weight <= 0.0f) continue;
                    best = std::max(best, At(x + dx, y + dy) * weight);
                }
            }
            out.values_[static_cast<std::size_t>(y) * width_ + x] = best;
        }
    }
    return out;
}

// Positive offsets move right and down: with dx = 3, column 5 takes its value from column 2. What
// leaves the mask is lost and the vacated strip is empty.
Mask Mask::Shifted(int dx, int dy) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(x, y, At(x - dx, y - dy));
    return out;
}

// The result has this mask's size; where `other` is smaller, its missing part counts as zero and
// clears the product.
Mask Mask::Times(const Mask& other) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(x, y, At(x, y) * other.At(x, y));
    return out;
}

// Removes a share and not an amount: 0.8 minus 0.5 leaves 0.8 * 0.5 = 0.4. Where `other` does not
// reach, this mask is kept unchanged.
Mask Mask::Minus(const Mask& other) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(x, y, At(x, y) * (1.0f - other.At(x, y)));
    return out;
}

Mask Mask::Scaled(float factor) const {
    Mask out(width_, height_);
    for (std::size_t i = 0; i < values_.size(); ++i) out.values_[i] = Clamp01(values_[i] * factor);
    return out;
}

// The box is half open: x1 and y1 lie one past the last covered pixel. An empty mask leaves x1 <=
// x0, which Line and Measure use to recognise that there is no ink.
void Mask::Bounds(int& x0, int& y0, int& x1, int& y1) const {
    x0 = width_;
    y0 = height_;
    x1 = 0;
    y1 = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (values_[static_cast<std::size_t>(y) * width_ + x] <= 0.0f) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
}

// --- Picture ------------------------------------------------------------------------------

Picture::Picture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, Colour{0.0f, 0.0f, 0.0f, 0.0f}) {}

Colour Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0.0f, 0.0f, 0.0f, 0.0f};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Masks may differ in size from the picture, since coverage beyond them reads as zero. The paint
// is asked for a colour only where there is coverage.
void Picture::Fill(const Mask& mask, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float cover = mask.At(x, y);
            if (cover <= 0.0f) continue;
            Colour top = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            top.a *= cover;
            if (top.a <= 0.0f) continue;
            Colour& there = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // Straight alpha "over".
            const float alpha = top.a + there.a * (1.0f - top.a);
            if (alpha <= 0.0f) continue;
            // What the old pixel still contributes. Dividing by the joint alpha returns the sum to
            // straight colour: red 1 at alpha 0.5 over red 0 at alpha 0.5 gives alpha 0.75 and red
            // 0.5 / 0.75 = 0.67.
            const float keep = there.a * (1.0f - top.a);
            there = {(top.r * top.a + there.r * keep) / alpha,
                     (top.g * top.a + there.g * keep) / alpha,
                     (top.b * top.a + there.b * keep) / alpha, alpha};
        }
    }
}

void Picture::Fill(const Shape& shape, const Paint& paint, float softness) {
    Fill(Mask::Of(width_, height_, shape, softness), paint);
}

// Marks the target rectangle, clipped to this picture, and fills it with a paint that looks up the
// other picture's pixels. `other` must be a different picture, because it is read while this one
// is being written.
void Picture::Draw(const Picture& other, int x, int y) {
    Mask full(width_, height_);
    for (int row = 0; row < other.height_; ++row)
        for (int column = 0; column < other.width_; ++column) full.Set(x + column, y + row, 1.0f);
    Fill(full, [&](float px, float py) {
        // Truncation takes the half off the pixel centre again: 7.5 becomes 7, and less an x of 5
        // that is column 2.
        return other.At(static_cast<int>(px) - x, static_cast<int>(py) - y);
    });
}

// Four bytes a pixel, row by row from the top. Channels are clamped and rounded, so an alpha below
// half a step of 255 also ends as an empty pixel.
std::vector<std::uint8_t> Picture::Rgba() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255.0f));
    };
    for (const Colour& pixel : pixels_) {
        // A fully transparent pixel carries no colour: the same bytes whatever drew it.
        const std::uint8_t alpha = byte(pixel.a);
        if (alpha == 0) {
            bytes.insert(bytes.end(), {0, 0, 0, 0});
            continue;
        }
        bytes.insert(bytes.end(), {byte(pixel.r), byte(pixel.g), byte(pixel.b), alpha});
    }
    return bytes;
}

std::vector<std::uint8_t> Picture::Png() const {
    return engine::PngEncoder::Encode(width_, height_, Rgba());
}

// --- Lettering ----------------------------------------------------------------------------

Mask Lettering::Glyph(int width, int height, const engine::FontFace& face, char32_t character,
                      float x0, float y0, float x1, float y1) {
    Mask mask(width, height);
    constexpr float kProbe = 256.0f;
    // Measures the glyph at a trial size to learn its proportions, then renders it anew at the
    // fitting size, which keeps edges sharper than resizing pixels. A 128 by 192 probe in a 64 by
    // 64 box gives min(0.5, 0.333), so about 85 pixels.
    const engine::FontFace::Glyph& probe = face.GlyphAt(character, kProbe);
    if (probe.width <= 0 || probe.height <= 0 || x1 <= x0 || y1 <= y0) return mask;
    const float scale = std::min((x1 - x0) / static_cast<float>(probe.width),
                                 (y1 - y0) / static_cast<float>(probe.height));
    const engine::FontFace::Glyph& glyph = face.GlyphAt(character, kProbe * scale);
    const float cx = (x0 + x1) * 0.5f;
    const float cy = (y0 + y1) * 0.5f;
    Stamp(mask, glyph, static_cast<int>(std::lround(cx - static_cast<float>(glyph.width) * 0.5f)),
          static_cast<int>(std::lround(cy - static_cast<float>(glyph.height) * 0.5f)));
    return mask;
}

// Draws the line and measures its ink, so side bearings and trailing spaces do not count. The
// plane allows one pixelSize per byte plus two spare, and UTF-8 never has fewer bytes than
// characters: 5 bytes at size 20 give 140 by 60. Text without ink measures 0 by 0.
void Lettering::Measure(const engine::FontFace& face, std::string_view text, float pixelSize,
                        float& inkWidth, float& inkHeight) {
    const int width =
        static_cast<int>(std::ceil(pixelSize * (static_cast<float>(text.size()) + 2.0f)));
    const int height = static_cast<int>(std::ceil(pixelSize * 3.0f));
    const Mask line = Line(width, height, face, text, pixelSize, width * 0.5f, height * 0.5f);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    line.Bounds(x0, y0, x1, y1);
    inkWidth = static_cast<float>(std::max(x1 - x0, 0));
    inkHeight = static_cast<float>(std::max(y1 - y0, 0));
}

Mask Lettering::Line(int width, int height, const engine::FontFace& face, std::string_view text,
                     float pixelSize, float cx, float cy) {
    // Laid out on a scratch plane with room around it, then moved so that its ink centres on
    // (cx, cy).
    const std::u32string characters = engine::Font::DecodeUtf8(std::string(text));
    float advance = 0.0f;
    for (const char32_t character : characters) advance += face.AdvanceEm(character) * pixelSize;
    const int margin = static_cast<int>(std::ceil(pixelSize));
    const int scratchWidth = static_cast<int>(std::ceil(advance)) + 2 * margin;
    const int scratchHeight = 3 * margin;
    Mask scratch(scratchWidth, scratchHeight);
    float pen = static_cast<float>(margin);
    // Leaves two margins above the baseline and one below for descenders. At size 20 the baseline
    // is row 40 of 60, and a glyph with top 15 starts at row 25.
    const int baseline = 2 * margin;
    for (const char32_t character : characters) {
        const engine::FontFace::Glyph& glyph = face.GlyphAt(character, pixelSize);
        // Only the drawing position is rounded; the pen keeps its fraction so errors do not add
        // up. Advances of 10.4 from 20 place glyphs at 20, 30 and 41.
        Stamp(scratch, glyph, static_cast<int>(std::lround(pen)) + glyph.left,
              baseline - glyph.top);
        pen += face.AdvanceEm(character) * pixelSize;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    scratch.Bounds(x0, y0, x1, y1);
    Mask mask(width, height);
    // Empty text, or text of spaces alone, leaves no ink to centre and gives an empty mask.
    if (x1 <= x0) return mask;
    // Centring follows the ink and not the baseline, so words with and without descenders get
    // different baselines at the same cy. The shift is in whole pixels, which preserves the
    // glyphs' antialiasing; ink that lands outside the mask is cut off.
    const int dx = static_cast<int>(std::lround(cx - static_cast<float>(x0 + x1) * 0.5f));
    const int dy = static_cast<int>(std::lround(cy - static_cast<float>(y0 + y1) * 0.5f));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) mask.Set(x + dx, y + dy, scratch.At(x, y));
    return mask;
}

}  // namespace kestrune::art
