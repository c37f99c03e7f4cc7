/*
 * Draws a picture from a JSON description, choosing the drawing function by its "kind" text.
 * DrawLook checks the input, creates the picture and hands it on in a Canvas, while LookFields
 * supplies the settings or their defaults. The functions paint in layers from back to front, so
 * the order of the fills decides what stays visible. The result pairs the picture with the border
 * to keep when it is stretched, or with std::nullopt for a look that is not sliced. Randomness
 * comes from a seeded hash, so the same description gives the same scene.
 */
#include "Looks.h"

#include "ArtFonts.h"
#include "Palette.h"
#include "Portrait.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace kestrune::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The description's fields with their defaults.
class LookFields {
public:
    explicit LookFields(const json::Value& art) : art_(art) {}

    // Only a missing key gives the fallback. A key that is present with another type, null
    // included, throws and names the key.
    float Number(const char* key, float fallback) const {
        const auto found = art_.find(key);
        if (found == art_.end()) return fallback;
        if (!found->is_number())
            throw std::invalid_argument(std::string("'") + key + "' is no number");
        return found->get<float>();
    }
    std::string Text(const char* key, const std::string& fallback = {}) const {
        const auto found = art_.find(key);
        if (found == art_.end()) return fallback;
        if (!found->is_string())
            throw std::invalid_argument(std::string("'") + key + "' is no text");
        return found->get<std::string>();
    }
    Colour Paint(const char* key, const char* fallback) const {
        return Palette::Get(Text(key, fallback));
    }
    bool Flag(const char* key) const { return art_.value(key, false); }
    bool Has(const char* key) const { return art_.contains(key); }

private:
    // Held by reference, so the JSON value must outlive this object.
    const json::Value& art_;
};

// A deterministic hash of a few numbers, 0..1.
float Noise(int a, int b, int c = 0) {
    // The casts to unsigned make the multiplications wrap in a defined way; with signed numbers
    // the overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(b) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(c) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly. The largest result is 16777215 / 16777216, so 1
    // itself is never reached and a product with the width stays a position inside the picture.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// The picture being painted with its size in two forms: W and H as whole pixels for masks and
// loops, w and h as floats for geometry. Both pairs must describe the same size as the picture.
// The picture is a reference, so it has to outlive the canvas.
struct Canvas {
    Picture& picture;
    int W;
    int H;
    float w;
    float h;

    void Fill(const Shape& shape, const art::Paint& paint, float softness = 1.0f) {
        picture.Fill(shape, paint, softness);
    }
    void Fill(const Shape& shape, Colour colour, float softness = 1.0f) {
        picture.Fill(shape, Solid(colour), softness);
    }
    Mask MaskOf(const Shape& shape, float softness = 1.0f) const {
        return Mask::Of(W, H, shape, softness);
    }
    // A mask from a per-pixel function of the pixel centre.
    Mask MaskFrom(const std::function<float(float, float)>& coverage) const {
        // Calls the function for every pixel of the picture, however small the covered area is, so
        // the cost grows with W times H.
        Mask mask(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                mask.Set(x, y,
                         coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        return mask;
    }
};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

std::array<float, 4> Even(float border) { return {border, border, border, border}; }

// The border a sliced look keeps, never more than leaves one pixel of centre.
std::array<float, 4> Fit(std::array<float, 4> border, float w, float h) {
    // Entries 0 and 2 are limited by the width, 1 and 3 by the height. A width of 101 allows 50 on
    // each side and leaves 1 pixel; a width of 100 allows 49 and leaves 2. The outer max keeps
    // sizes below one pixel from giving a negative border.
    const float maxX = std::max(0.0f, std::floor((w - 1.0f) / 2.0f));
    const float maxY = std::max(0.0f, std::floor((h - 1.0f) / 2.0f));
    // Rounding up keeps a partly covered pixel within the border; the limit is applied afterwards,
    // so rounding cannot exceed it.
    border[0] = std::min(std::ceil(border[0]), maxX);
    border[2] = std::min(std::ceil(border[2]), maxX);
    border[1] = std::min(std::ceil(border[1]), maxY);
    border[3] = std::min(std::ceil(border[3]), maxY);
    return border;
}

// An icon glyph with a dark outline and a soft drop shadow, filled top-lit.
void DrawGlyph(Canvas& c, const ArtFonts& fonts, const std::string& icon, float x0, float y0,
               float x1, float y1, Colour colour, Colour edge, float outline) {
    // The icon is looked up before anything is painted, so an unknown name throws with the picture
    // untouched by this call.
    const Mask glyph = Lettering::Glyph(c.W, c.H, fonts.icons(), fonts.Icon(icon), x0, y0, x1, y1);
    if (outline > 0.0f) {
        // The widened glyph lies under the real one, so only the part around it stays visible as
        // an outline. An outline of 0 drops the shadow as well.
        const Mask around = glyph.Dilated(outline);
        // An outline of 5 moves the shadow down by 3 pixels. One of 0.5 would round to 0, which
        // the max raises to 1 so that the shadow still shows.
        const int drop = std::max(1, static_cast<int>(std::lround(outline * 0.6f)));
        c.picture.Fill(around.Shifted(0, drop), Solid(Colour{0.0f, 0.0f, 0.0f, 0.35f}));
        c.picture.Fill(around, Solid(edge));
    }
    // The gradient runs over the given box rather than over the glyph's own height, so a flat icon
    // shows just a part of it.
    c.picture.Fill(glyph, Vertical(colour.Shade(0.3f), colour.Shade(-0.12f), y0, y1));
}

// An optional icon centred on the look, its size a share of the smaller side.
void DrawCentreGlyph(Canvas& c, const LookFields& s, const ArtFonts& fonts,
                     const char* fallbackColour) {
    const std::string icon = s.Text("glyph");
    if (icon.empty()) return;
    // On a 200 by 100 look the default share gives a glyph of 50 pixels, and with it a default
    // outline of 2.5.
    const float size = std::min(c.w, c.h) * s.Number("glyphSize", 0.5f);
    // The position is a share of the whole side and marks the glyph's centre, so 0.5 is the middle
    // and 0 puts half of the glyph outside.
    const float cx = c.w * s.Number("glyphX", 0.5f);
    const float cy = c.h * s.Number("glyphY", 0.5f);
    const Colour colour = s.Paint("glyphColour", fallbackColour);
    DrawGlyph(c, fonts, icon, cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2, colour,
              s.Paint("glyphEdge", "ink@0.85"),
              s.Number("glyphOutline", std::max(1.0f, size * 0.05f)));
}

// Diagonal dashes along a band: every other stretch of `dash` pixels.
Mask Dashed(const Canvas& c, const Mask& band, float dash) {
    const Mask stripes = c.MaskFrom([dash](float x, float y) {
        // The phase repeats every two dashes. Along a straight horizontal or vertical edge x + y
        // grows by 1 for each pixel, so dashes and gaps are `dash` pixels long there.
        const float phase = std::fmod(x + y, 2.0f * dash);
        // The min folds the phase into a wave that rises to `dash` and falls back to 0. With a
        // dash of 10, phase 10 gives 5.5, clamped to 1; phase 5 gives 0.5, the soft end of a dash;
        // phase 0 gives -4.5, clamped to 0.
        return Clamp01(std::min(phase, 2.0f * dash - phase) - dash * 0.5f + 0.5f);
    });
    return band.Times(stripes);
}

// --- Kinds ---------------------------------------------------------------------------------

Look DrawPanel(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    // A quarter of the smaller side, but at most 24: a 200 by 60 panel gets 15, a 400 by 200 one
    // gets 24.
    const float r = s.Number("radius", std::min(24.0f, std::min(c.w, c.h) * 0.25f));
    const float e = s.Number("width", 3.0f);
    const Colour fill = s.Paint("colour", "panel");
    const Colour edge = s.Paint("edge", "edge");
    const Shape body = Box(0, 0, c.w, c.h, r);
    c.Fill(body, Vertical(fill.Shade(0.06f), fill.Shade(-0.12f), 0, c.h));
    if (e > 0.0f) {
        // A thin light line inside the top edge, as light falls from above.
        const Shape inner = Box(e, e, c.w - e, c.h - e, std::max(r - e, 0.0f));
        // The box cuts the line off at half height. It reaches one pixel past the other three
        // sides so that its own soft edge does not fade the line there.
        c.Fill(Intersect(Outline(inner, 1.5f), Box(-1, -1, c.w + 1, c.h * 0.5f, 0)),
               Colour{1.0f, 1.0f, 1.0f, 0.10f});
        // The path lies half the width inside the picture, so a stroke centred on it ends at the
        // picture's edge. With a width of 3 the path is at 1.5 and the rim covers 0 to 3.
        const Shape rim =
            Outline(Box(e / 2, e / 2, c.w - e / 2, c.h - e / 2, std::max(r - e / 2, 0.0f)), e);
        // Taken as a mask instead of being filled directly, so that the dashes can be cut out of
        // it before the colour goes on.
        Mask band = c.MaskOf(rim);
        if (s.Flag("dashed")) band = Dashed(c, band, s.Number("dash", 10.0f));
        c.picture.Fill(band, Solid(edge));
    }
    DrawCentreGlyph(c, s, fonts, "textMuted");
    // The border has to hold the corner curve and the rim. A radius of 24 and a width of 3 give 29
    // on each side, unless the panel is too small for that.
    return {c.picture, Fit(Even(r + e + 2.0f), c.w, c.h)};
}

Look DrawButton(Canvas& c, const LookFields& s) {
    const Colour colour = s.Paint("colour", "primary");
    const float r = s.Number("radius", std::min(c.h * 0.3f, 26.0f));
    // The strip below the face that makes the button look raised: 7 pixels at a height of 100, and
    // no less than 3 unless the button is flat.
    const float lip = s.Flag("flat") ? 2.0f : std::max(3.0f, std::round(c.h * 0.07f));
    // The dark shape fills the whole button first. The face painted over it leaves 2 pixels of it
    // visible at the top and sides and the lip at the bottom.
    c.Fill(Box(0, 0, c.w, c.h, r), colour.Shade(-0.6f));
    const float faceBottom = c.h - lip;
    const Shape face = Box(2, 2, c.w - 2, faceBottom, std::max(r - 2, 0.0f));
    const float light = s.Flag("flat") ? 0.04f : 0.12f;
    c.Fill(face, Vertical(colour.Shade(light), colour.Shade(-0.1f), 2, faceBottom));
    if (!s.Flag("flat")) {
        // Cut with the face, because the highlight's own corners could otherwise spill over the
        // face's rounded ones.
        const Shape gloss =
            Intersect(Box(5, 4, c.w - 5, faceBottom * 0.5f, std::max(r - 4, 0.0f)), face);
        c.Fill(gloss,
               Vertical(Colour{1, 1, 1, 0.10f}, Colour{1, 1, 1, 0.02f}, 4, faceBottom * 0.5f));
    }
    // The default has an alpha of 0, so no outline is drawn unless the description gives an edge
    // colour.
    const Colour edge = s.Paint("edge", "ink@0");
    if (edge.a > 0.0f) c.Fill(Outline(face, 2.0f), edge);
    return {c.picture, Fit({r + 2, r + lip + 2, r + 2, r + 2}, c.w, c.h)};
}

Look DrawPill(Canvas& c, const LookFields& s) {
    // Half of the smaller side turns the short ends into full half circles.
    const float r = s.Number("radius", std::min(c.w, c.h) / 2);
    const Colour colour = s.Paint("colour", "panelLow");
    const float e = s.Number("width", 0.0f);
    const Shape body = Box(0, 0, c.w, c.h, r);
    c.Fill(body, Vertical(colour.Shade(0.14f), colour.Shade(-0.16f), 0, c.h));
    // The highlight is cut with the body so that it follows the round ends.
    if (s.Flag("gloss")) {
        c.Fill(Intersect(Box(2, 1, c.w - 2, c.h * 0.45f, r), body), Colour{1, 1, 1, 0.22f});
    }
    if (e > 0.0f) {
        c.Fill(Outline(Box(e / 2, e / 2, c.w - e / 2, c.h - e / 2, std::max(r - e / 2, 0.0f)), e),
               s.Paint("edge", "edge"));
    }
    // A 120 by 40 pill has a radius of 20 and asks for 21 on each side. The width allows that, but
    // the height limits entries 1 and 3 to 19, which leaves 2 pixels between them.
    return {c.picture, Fit(Even(r + e + 1), c.w, c.h)};
}

// A diamond-shaped gem of `radius` at (x, y).
void DrawCornerGem(Canvas& c, float x, float y, float radius, Colour colour) {
    // The corners run top, right, bottom, left.
    const Shape gem = Polygon({x, y - radius, x + radius, y, x, y + radius, x - radius, y});
    // The grown, darker copy goes first and remains visible as a rim of 1.5 pixels around the gem.
    c.Fill(Grow(gem, 1.5f), colour.Shade(-0.6f));
    c.Fill(gem, Radial(colour.Shade(0.5f), colour.Shade(-0.2f), x - radius * 0.3f,
                       y - radius * 0.3f, radius * 1.4f));
}

// Paints only a band along the edges and leaves the middle without paint, so the frame can lie
// over other content.
Look DrawFrame(Canvas& c, const LookFields& s) {
    const float t = s.Number("width", 10.0f);
    const float r = s.Number("radius", t * 1.6f);
    const Colour colour = s.Paint("colour", "silver");
    const Shape outer = Box(0.5f, 0.5f, c.w - 0.5f, c.h - 0.5f, r);
    // The radius shrinks by the band's width, which keeps the band equally thick around the
    // corners: a width of 10 gives an outer radius of 16 and an inner one of 6. The minimum of 2
    // keeps a thick band's hole slightly rounded.
    const Shape inner = Box(t, t, c.w - t, c.h - t, std::max(r - t, 2.0f));
    const Shape ring = Subtract(outer, inner);
    c.Fill(ring, Vertical(colour.Shade(0.35f), colour.Shade(-0.3f), 0, c.h));
    // A bevel: a lighter line along the middle of the band.
    const Shape middle = Box(t / 2, t / 2, c.w - t / 2, c.h - t / 2, std::max(r - t / 2, 1.0f));
    // Cut with the ring so that the bevel cannot leave the band.
    c.Fill(Intersect(Outline(middle, std::max(1.0f, t * 0.18f)), ring),
           colour.Shade(0.5f).WithAlpha(0.55f));
    const Colour dark = colour.Shade(-0.65f);
    c.Fill(Outline(outer, 1.5f), dark);
    c.Fill(Outline(inner, 1.5f), dark);
    // Tracks how far the corner decoration reaches inwards, since the border must contain all of
    // it. Stretching would otherwise pull on the curve or on a gem.
    float extent = std::max(t, r);
    if (s.Has("gem")) {
        const Colour gem = s.Paint("gem", "white");
        const float radius = std::max(3.0f, t * 0.8f);
        // With a width of 10 and a radius of 16 the gem sits at 7.4 with a radius of 8. The extent
        // grows from 16 to 17.4, and the border from 18 to 20 after rounding up.
        const float at = t * 0.5f + r * 0.15f;
        for (const auto& [x, y] :
             {std::pair{at, at}, {c.w - at, at}, {at, c.h - at}, {c.w - at, c.h - at}})
            DrawCornerGem(c, x, y, radius, gem);
        extent = std::max(extent, at + radius + 2);
    }
    return {c.picture, Fit(Even(extent + 2), c.w, c.h)};
}

Look DrawDisc(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    const float cx = c.w / 2;
    const float cy = c.h / 2;
    const float e = s.Number("width", std::max(2.0f, std::min(c.w, c.h) * 0.05f));
    const float shadow = s.Number("shadow", 0.0f);
    // Leaves one pixel for the soft edge and room for the shadow below. At 100 pixels with a
    // shadow of 4 the radius is 45, and the shadow's disc ends at 50 + 4 + 45 = 99.
    const float radius = std::min(c.w, c.h) / 2 - 1 - shadow;
    const Colour colour = s.Paint("colour", "panelHigh");
    // Painted before the disc, which covers all but the lower part of it.
    if (shadow > 0.0f) c.Fill(Disc(cx, cy + shadow, radius), Colour{0, 0, 0, 0.35f}, shadow * 2);
    c.Fill(Disc(cx, cy, radius), Radial(colour.Shade(0.25f), colour.Shade(-0.2f),
                                        cx - radius * 0.35f, cy - radius * 0.4f, radius * 1.7f));
    // The path is moved in by half the width so that the rim's outer edge meets the disc's edge.
    if (e > 0.0f) c.Fill(Outline(Disc(cx, cy, radius - e / 2), e), s.Paint("edge", "gold"));
    DrawCentreGlyph(c, s, fonts, "white");
    return {c.picture, std::nullopt};
}

Look DrawCoin(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    const float cx = c.w / 2;
    const float cy = c.h / 2;
    // The share leaves room for the lower disc, which is moved down by 0.06 of the radius. At 100
    // pixels the radius is 46 and that disc ends at about 98.8.
    const float radius = std::min(c.w, c.h) * 0.46f;
    const Colour colour = s.Paint("colour", "coin");
    const Colour deep = s.Paint("edge", "coinDeep");
    // The darker disc is painted first and peeks out below the face, giving the coin its
    // thickness.
    c.Fill(Disc(cx, cy + radius * 0.06f, radius), deep.Shade(-0.3f));
    c.Fill(Disc(cx, cy, radius), Radial(colour.Shade(0.45f), colour.Shade(-0.1f),
                                        cx - radius * 0.4f, cy - radius * 0.45f, radius * 1.6f));
    c.Fill(Outline(Disc(cx, cy, radius * 0.78f), std::max(1.5f, radius * 0.07f)),
           deep.WithAlpha(0.8f));
    c.Fill(Outline(Disc(cx, cy, radius - 1), std::max(1.5f, radius * 0.05f)), deep);
    // The default applies only when the key is missing. An empty text is still looked up and
    // throws, because the icon table holds no empty name.
    const std::string icon = s.Text("glyph", "star");
    const float size = radius * 0.95f;
    const Mask glyph = Lettering::Glyph(c.W, c.H, fonts.icons(), fonts.Icon(icon), cx - size / 2,
                                        cy - size / 2, cx + size / 2, cy + size / 2);
    // A darker copy below the glyph makes it look raised, in place of the outline that DrawGlyph
    // would add. The shift is cut to whole pixels: a radius of 46 gives 1.84 and so 1.
    c.picture.Fill(glyph.Shifted(0, std::max(1, static_cast<int>(radius * 0.04f))), Solid(deep));
    c.picture.Fill(glyph, Solid(colour.Shade(0.25f)));
    return {c.picture, std::nullopt};
}

Look DrawGem(Canvas& c, const LookFields& s) {
    const Colour colour = s.Paint("colour", "gem");
    const float w = c.w;
    const float h = c.h;
    const float m = std::min(w, h);
    const float ox = (w - m) / 2;
    const float oy = (h - m) / 2;
    // Maps shares of a unit square to the largest square centred in the picture, so the gem keeps
    // its proportions. On 200 by 100 the square starts at x = 50, and P(0.5, 0.9) is (100, 90).
    auto P = [&](float fx, float fy) { return std::pair{ox + fx * m, oy + fy * m}; };
    const auto [ax, ay] = P(0.28f, 0.16f);
    const auto [bx, by] = P(0.72f, 0.16f);
    const auto [rx, ry] = P(0.94f, 0.40f);
    const auto [px, py] = P(0.5f, 0.9f);
    const auto [lx, ly] = P(0.06f, 0.40f);
    // The points follow the outline in order: the top corners, the right corner, the tip, the left
    // corner. Another order would make the sides cross.
    const Shape gem = Polygon({ax, ay, bx, by, rx, ry, px, py, lx, ly});
    c.Fill(Grow(gem, std::max(1.5f, m * 0.035f)), colour.Shade(-0.65f));
    c.Fill(gem, Vertical(colour.Shade(0.2f), colour.Shade(-0.25f), ay, py));
    // Facets: the crown's table lit, the left pavilion bright, the right one in shade.
    c.Fill(Polygon({ax, ay, bx, by, rx, ry, lx, ly}), colour.Shade(0.35f).WithAlpha(0.7f));
    // This facet and the next share the middle point at the height of the side corners and the
    // tip, so they meet without a gap.
    c.Fill(Polygon({lx, ly, (ax + bx) / 2, ry, px, py}), colour.Shade(0.15f).WithAlpha(0.6f));
    c.Fill(Polygon({rx, ry, (ax + bx) / 2, ry, px, py}), colour.Shade(-0.3f).WithAlpha(0.6f));
    // A small blurred highlight near the upper left corner, painted last so that the facets do not
    // tint it.
    c.Fill(Disc(ax + m * 0.1f, ay + m * 0.08f, m * 0.05f), Colour{1, 1, 1, 0.8f}, m * 0.04f);
    return {c.picture, std::nullopt};
}

Look DrawIcon(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    // A share of each side: the default of 0.1 leaves the glyph 80 percent of the width and of the
    // height.
    const float pad = s.Number("padding", 0.1f);
    const std::string backdrop = s.Text("backdrop");
    const float m = std::min(c.w, c.h);
    // Another backdrop text is not an error; the icon is then drawn without a backdrop.
    if (backdrop == "disc" || backdrop == "round") {
        const Colour back = s.Paint("backdropColour", "panelHigh");
        const float radius = m / 2 - 1;
        if (backdrop == "disc") {
            c.Fill(Disc(c.w / 2, c.h / 2, radius), Radial(back.Shade(0.2f), back.Shade(-0.2f),
                                                          c.w * 0.4f, c.h * 0.35f, radius * 1.6f));
        } else {
            c.Fill(Box(1, 1, c.w - 1, c.h - 1, m * 0.28f),
                   Vertical(back.Shade(0.12f), back.Shade(-0.15f), 0, c.h));
        }
        // The rim is 3 pixels wide and its path lies 1.5 inside the backdrop's edge, so it stays
        // within the backdrop.
        c.Fill(
            Outline(backdrop == "disc" ? Disc(c.w / 2, c.h / 2, radius - 1.5f)
                                       : Box(2.5f, 2.5f, c.w - 2.5f, c.h - 2.5f, m * 0.28f - 1.5f),
                    3.0f),
            s.Paint("backdropEdge", "edgeBright"));
    }
    const float px = c.w * pad;
    const float py = c.h * pad;
    const Colour colour = s.Paint("colour", "white");
    // A missing "glyph" shows the question icon rather than failing, while an unknown name still
    // throws.
    DrawGlyph(c, fonts, s.Text("glyph", "question"), px, py, c.w - px, c.h - py, colour,
              s.Paint("edge", "ink@0.9"), s.Number("outline", std::max(1.5f, m * 0.04f)));
    return {c.picture, std::nullopt};
}

// A mask from the distance to the centre (0 there, 1 at the edge of the ellipse through the
// sides) and the angle around it.
Mask RadialMask(const Canvas& c, const std::function<float(float, float)>& coverage) {
    return c.MaskFrom([&](float x, float y) {
        // Each axis is divided by its own half side, so the middle of every side is at distance 1
        // and the corners are at about 1.41. Coverage functions must therefore cope with distances
        // above 1.
        const float dx = (x - c.w / 2) / (c.w / 2);
        const float dy = (y - c.h / 2) / (c.h / 2);
        return coverage(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx));
    });
}

Look DrawGlow(Canvas& c, const LookFields& s) {
    // A higher falloff draws the light closer to the centre. With the defaults, half way out gives
    // 0.8 * 0.5^1.6, about 0.26. The clamp below is needed because a negative base with a
    // fractional exponent gives NaN in the corners.
    const float falloff = s.Number("falloff", 1.6f);
    const float strength = s.Number("strength", 0.8f);
    const Mask mask = RadialMask(
        c, [&](float d, float) { return strength * std::pow(Clamp01(1.0f - d), falloff); });
    c.picture.Fill(mask, Solid(s.Paint("colour", "goldLight")));
    return {c.picture, std::nullopt};
}

Look DrawRays(Canvas& c, const LookFields& s) {
    const float count = s.Number("count", 12.0f);
    const float strength = s.Number("strength", 0.6f);
    const Mask mask = RadialMask(c, [&](float d, float angle) {
        // The cosine peaks `count` times around the circle. Coverage is 0 up to a cosine of 0.25
        // and full from 0.75, so the gaps are wider than the bright cores. A count that is not
        // whole leaves an uneven ray on the left, where the angle jumps from pi to -pi.
        const float ray = Clamp01((std::cos(angle * count) - 0.25f) * 2.0f);
        return strength * ray * std::pow(Clamp01(1.0f - d), 1.2f);
    });
    c.picture.Fill(mask, Solid(s.Paint("colour", "goldLight")));
    return {c.picture, std::nullopt};
}

Look DrawStar(Canvas& c, const LookFields& s) {
    // The cast cuts off the fraction, so 5.9 still gives five points.
    const int points = static_cast<int>(s.Number("points", 5.0f));
    const float outer = std::min(c.w, c.h) * s.Number("size", 0.46f);
    const float inner = outer * s.Number("inner", 0.45f);
    const Colour colour = s.Paint("colour", "gold");
    const float cx = c.w / 2;
    // With one point up, a five-pointed star reaches further above its centre than below it, so it
    // is moved down a little to look centred.
    const float cy = c.h / 2 + (points == 5 ? outer * 0.06f : 0.0f);
    if (s.Flag("glow")) {
        const Mask glow = c.MaskFrom([&](float x, float y) {
            // Measured by the smaller side on both axes, so the glow stays a circle on an oblong
            // picture, where RadialMask would give an ellipse.
            const float d = std::hypot(x - c.w / 2, y - c.h / 2) / (std::min(c.w, c.h) / 2);
            return 0.5f * std::pow(Clamp01(1.0f - d), 2.0f);
        });
        c.picture.Fill(glow, Solid(colour.Shade(0.5f)));
    }
    const Shape star = Star(cx, cy, outer, inner, points);
    const float e = s.Number("width", std::max(1.5f, outer * 0.06f));
    // The grown star goes under the real one and shows only as its edge; a width of 0 leaves it
    // out.
    if (e > 0.0f) c.Fill(Grow(star, e), s.Paint("edge", "goldDeep"));
    c.Fill(star, Vertical(colour.Shade(0.4f), colour.Shade(-0.1f), cy - outer, cy + outer));
    return {c.picture, std::nullopt};
}

// A chest, whole or one of its lids, in its wood or metal with metal bands.
Look DrawChest(Canvas& c, const LookFields& s) {
    const Colour body = s.Paint("colour", "wood");
    const Colour metal = s.Paint("metal", "gold");
    const std::string part = s.Text("part", "whole");
    const float w = c.w;
    const float h = c.h;
    // The base thickness for outline, planks and rim, so they scale together: 4 pixels on a 200 by
    // 160 chest.
    const float line = std::max(2.0f, std::min(w, h) * 0.025f);
    const Colour dark = body.Shade(-0.7f);
    if (part == "lidOpen") {
        // The lid thrown back: its inside in shadow, the rim in metal.
        const Shape lid = Box(w * 0.05f, h * 0.1f, w * 0.95f, h * 0.9f, h * 0.25f);
        c.Fill(Grow(lid, line), dark);
        c.Fill(lid, Vertical(body.Shade(-0.35f), body.Shade(-0.6f), 0, h));
        c.Fill(Box(w * 0.1f, h * 0.25f, w * 0.9f, h * 0.78f, h * 0.16f),
               Colour{0.05f, 0.03f, 0.02f, 0.75f});
        c.Fill(Outline(lid, line * 1.6f), metal.Shade(-0.1f));
        return {c.picture, std::nullopt};
    }
    // Any text other than "lidOpen" and "lidClosed" draws the whole chest.
    const bool lidOnly = part == "lidClosed";
    // A lid on its own fills most of the picture's height, while on the whole chest it takes the
    // part from 0.12 to 0.46.
    const float lidTop = lidOnly ? h * 0.08f : h * 0.12f;
    const float lidBottom = lidOnly ? h * 0.92f : h * 0.46f;
    // The second, nearly square box covers the lower half of the rounded one, so the lid is round
    // at the top and has straight corners where it closes.
    const Shape lid =
        Union(Box(w * 0.05f, lidTop, w * 0.95f, lidBottom, (lidBottom - lidTop) * 0.45f),
              Box(w * 0.05f, (lidTop + lidBottom) / 2, w * 0.95f, lidBottom, 2));
    // The silhouette of all that is drawn. It serves for the dark outline and for cutting the
    // metal bands to shape.
    const Shape box =
        lidOnly ? lid : Union(lid, Box(w * 0.07f, h * 0.44f, w * 0.93f, h * 0.92f, w * 0.04f));
    c.Fill(Grow(box, line), dark);
    if (!lidOnly) {
        const Shape lower = Box(w * 0.07f, h * 0.44f, w * 0.93f, h * 0.92f, w * 0.04f);
        // The body starts at 0.44 of the height and the lid ends at 0.46. The lid is painted later
        // and covers the overlap, so no gap opens between them. The loop below draws two plank
        // seams, at 0.6 and 0.76 of the height.
        c.Fill(lower, Vertical(body.Shade(0.05f), body.Shade(-0.3f), h * 0.44f, h * 0.92f));
        // Planks.
        for (float y = h * 0.6f; y < h * 0.9f; y += h * 0.16f)
            c.Fill(Intersect(lower, Box(0, y - line / 2, w, y + line / 2, 0)), body.Shade(-0.45f));
    }
    c.Fill(lid, Vertical(body.Shade(0.2f), body.Shade(-0.15f), lidTop, lidBottom));
    // Metal: two bands over lid and body, the rim between them, the lock plate.
    const float bottom = lidOnly ? lidBottom : h * 0.92f;
    // One gradient over the full height is shared by bands, rim and lock plate, so metal at the
    // same height has the same brightness.
    const Paint shine = Vertical(metal.Shade(0.35f), metal.Shade(-0.25f), lidTop, bottom);
    for (const float x : {w * 0.2f, w * 0.8f})
        c.Fill(Intersect(box, Box(x - w * 0.05f, 0, x + w * 0.05f, h, 0)), shine);
    // The rim is centred on the lid's lower edge. For a lid on its own the silhouette cuts away
    // the lower half of it.
    c.Fill(Intersect(box, Box(0, lidBottom - line * 1.5f, w, lidBottom + line * 1.5f, 0)), shine);
    if (!lidOnly) {
        const Shape plate = Box(w * 0.42f, h * 0.4f, w * 0.58f, h * 0.62f, w * 0.03f);
        c.Fill(Grow(plate, line * 0.6f), metal.Shade(-0.6f));
        c.Fill(plate, shine);
        // The keyhole is a disc joined with a narrow slot below it.
        c.Fill(Union(Disc(w * 0.5f, h * 0.48f, w * 0.025f),
                     Box(w * 0.49f, h * 0.48f, w * 0.51f, h * 0.56f, 0)),
               Colour{0.08f, 0.05f, 0.03f, 1});
    }
    // Comes last so that it also covers the ends of the metal bands.
    c.Fill(Outline(box, line), dark);
    return {c.picture, std::nullopt};
}

Look DrawCardBack(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    const Colour deep = s.Paint("colour", "commonDeep");
    const Colour bright = s.Paint("edge", "commonBright");
    const float m = std::min(c.w, c.h);
    const float r = s.Number("radius", m * 0.12f);
    const float e = std::max(2.0f, m * 0.03f);
    const Shape body = Box(0, 0, c.w, c.h, r);
    c.Fill(body, Vertical(deep.Shade(0.1f), deep.Shade(-0.25f), 0, c.h));
    // An inner line parallel to the card's edge. At a smaller side of 200 it is 6 wide with its
    // path 15 inside, so it covers 12 to 18; the corner radius drops from 24 to 9 to keep the
    // distance even.
    c.Fill(Outline(Box(e * 2.5f, e * 2.5f, c.w - e * 2.5f, c.h - e * 2.5f,
                       std::max(r - e * 2.5f, 1.0f)),
                   e),
           bright.WithAlpha(0.9f));
    c.Fill(Outline(Box(1, 1, c.w - 1, c.h - 1, r), 2.0f), deep.Shade(-0.6f));
    if (!s.Text("glyph").empty()) {
        const float size = m * s.Number("glyphSize", 0.5f);
        DrawGlyph(c, fonts, s.Text("glyph"), c.w / 2 - size / 2, c.h / 2 - size / 2,
                  c.w / 2 + size / 2, c.h / 2 + size / 2, bright, deep.Shade(-0.6f),
                  std::max(1.5f, size * 0.05f));
        // With a glyph the card is not sliced, because stretching the centre would distort the
        // glyph.
        return {c.picture, std::nullopt};
    }
    // The border reaches past the inner line and the corner curve: 24 + 21 + 1 = 46 at a smaller
    // side of 200.
    return {c.picture, Fit(Even(r + e * 3.5f + 1), c.w, c.h)};
}

Look DrawShade(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    const Colour colour = s.Paint("colour", "ink");
    // "top" and "bottom" are opacities of one colour, so by default the shade goes from clear at
    // the top to 0.8 at the bottom.
    const float top = s.Number("top", 0.0f);
    const float bottom = s.Number("bottom", 0.8f);
    const float r = s.Number("radius", 0.0f);
    c.Fill(Box(0, 0, c.w, c.h, r),
           Vertical(colour.WithAlpha(top), colour.WithAlpha(bottom), 0, c.h));
    if (!s.Text("glyph").empty()) {
        const float size = std::min(c.w, c.h) * s.Number("glyphSize", 0.4f);
        const float cx = c.w / 2;
        const float cy = c.h * s.Number("glyphY", 0.5f);
        const Colour back = s.Paint("backdropColour", "panelHigh");
        // The disc is one and a half times as wide as the glyph, which leaves space around it.
        c.Fill(Disc(cx, cy, size * 0.75f),
               Radial(back.Shade(0.2f), back.Shade(-0.2f), cx, cy - size * 0.3f, size));
        c.Fill(Outline(Disc(cx, cy, size * 0.75f - 1.5f), 3.0f),
               s.Paint("backdropEdge", "edgeBright"));
        DrawGlyph(c, fonts, s.Text("glyph"), cx - size / 2, cy - size / 2, cx + size / 2,
                  cy + size / 2, s.Paint("glyphColour", "white"), Colour{0, 0, 0, 0.85f},
                  std::max(1.5f, size * 0.05f));
    }
    return {c.picture, std::nullopt};
}

Look DrawTail(Canvas& c, const LookFields& s) {
    const Colour colour = s.Paint("colour", "panelHigh");
    const Shape tail = Polygon({c.w / 2, 1.0f, c.w - 1.0f, c.h, 1.0f, c.h});
    c.Fill(tail, colour);
    // The box ends 2 pixels above the bottom and cuts off the line along the base. The edge
    // therefore shows on the two slanted sides only, and the base stays open.
    c.Fill(Intersect(Outline(tail, 3.0f), Box(-1, -1, c.w + 1, c.h - 2, 0)),
           s.Paint("edge", "edgeBright"));
    return {c.picture, std::nullopt};
}

Look DrawRing(Canvas& c, const LookFields& s) {
    const float e = s.Number("width", std::min(c.w, c.h) * 0.08f);
    // Moved in by the full width so that the ring does not touch the sides: at 100 pixels the
    // width is 8 and the radius 42, which puts the ring between 38 and 46 from the centre.
    const float radius = std::min(c.w, c.h) / 2 - e;
    const Colour colour = s.Paint("colour", "white");
    // The wide, faint halo lies under the sharp ring painted next.
    c.Fill(Outline(Disc(c.w / 2, c.h / 2, radius), e * 2.2f), colour.WithAlpha(0.25f), e);
    c.Fill(Outline(Disc(c.w / 2, c.h / 2, radius), e), colour);
    return {c.picture, std::nullopt};
}

// A wide scene: a sky, two rows of hills and an emblem in a halo.
Look DrawBanner(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    const Colour sky = s.Paint("colour", "night");
    const Colour hills = s.Paint("hills", "panelHigh");
    const float r = s.Number("radius", 24.0f);
    const Shape body = Box(0, 0, c.w, c.h, r);
    c.Fill(body, Vertical(sky.Shade(0.25f), sky.Shade(-0.2f), 0, c.h));
    const int seed = static_cast<int>(s.Number("seed", 1.0f));
    // The farther, higher row comes first; the nearer, darker one is painted over its foot.
    for (int row = 0; row < 2; ++row) {
        const float base = c.h * (row == 0 ? 0.62f : 0.78f);
        const float height = c.h * (row == 0 ? 0.16f : 0.12f);
        // Shifts the waves by an amount that depends on seed and row, so the two rows differ and a
        // seed brings back the same hills.
        const float phase = Noise(seed, row) * 6.0f;
        // Shapes are negative inside, so top - y makes everything below the ridge line solid. The
        // row's values are captured by copy.
        const Shape ridge = [=, &c](float x, float y) {
            // A broad wave with a smaller, quicker one on top. In a picture 100 high the first row
            // has a base of 62 and a height of 16, so its ridge stays between 41.2 and 66.8.
            const float top = base - height * (0.5f + 0.5f * std::sin(x / c.w * 7.0f + phase)) -
                              height * 0.3f * std::sin(x / c.w * 17.0f + phase * 2.0f);
            return top - y;
        };
        // Cut with the body so that the hills keep to the banner's rounded corners.
        c.Fill(Intersect(ridge, body), row == 0 ? hills : hills.Shade(-0.35f));
    }
    const std::string icon = s.Text("glyph");
    if (!icon.empty()) {
        const float size = c.h * 0.5f;
        const float cx = c.w / 2;
        const float cy = c.h * 0.42f;
        const Mask halo = c.MaskFrom([&](float x, float y) {
            // The halo fades to nothing at `size` pixels from the emblem's centre, twice as far as
            // the glyph's box reaches to each side.
            return 0.55f * std::pow(Clamp01(1.0f - std::hypot(x - cx, y - cy) / size), 1.5f);
        });
        c.picture.Fill(halo, Solid(s.Paint("glyphColour", "gold").Shade(0.4f)));
        DrawGlyph(c, fonts, icon, cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2,
                  s.Paint("glyphColour", "gold"), Colour{0, 0, 0, 0.85f},
                  std::max(2.0f, size * 0.04f));
    }
    return {c.picture, std::nullopt};
}

// A tall dungeon map: ground in a gradient, scattered stones and a winding road upwards.
Look DrawMap(Canvas& c, const LookFields& s) {
    const Colour ground = s.Paint("colour", "panelLow");
    const Colour stone = s.Paint("stone", "panelHigh");
    const Colour road = s.Paint("road", "edge");
    c.Fill(Box(0, 0, c.w, c.h, 0), Vertical(ground.Shade(-0.2f), ground.Shade(0.12f), 0, c.h));
    const int seed = static_cast<int>(s.Number("seed", 1.0f));
    // One stone for every 9000 pixels keeps the density equal at any size: a 540 by 1500 map gets
    // 90.
    const int stones = static_cast<int>(c.w * c.h / 9000.0f);
    Mask mask(c.W, c.H);
    for (int i = 0; i < stones; ++i) {
        // The third argument separates the draws, so x, y and radius of one stone do not depend on
        // each other.
        const float x = Noise(seed, i, 1) * c.w;
        const float y = Noise(seed, i, 2) * c.h;
        const float radius = 4.0f + Noise(seed, i, 3) * 14.0f;
        // Visits only the pixels around the stone. The limits are cut to the picture because a
        // stone may hang over its edge, and the upper ones are exclusive, hence the extra pixel.
        const int x0 = std::max(0, static_cast<int>(x - radius - 1));
        const int x1 = std::min(c.W, static_cast<int>(x + radius + 2));
        const int y0 = std::max(0, static_cast<int>(y - radius - 1));
        const int y1 = std::min(c.H, static_cast<int>(y + radius + 2));
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px) {
                // Stretching the vertical distance flattens the stone: a radius of 14 reaches 14
                // pixels sideways but only 10 up and down.
                const float d = std::hypot(static_cast<float>(px) + 0.5f - x,
                                           (static_cast<float>(py) + 0.5f - y) * 1.4f);
                // Taking the larger coverage merges overlapping stones. The single fill after the
                // loop then gives them one even tint instead of darker overlaps.
                mask.Set(px, py, std::max(mask.At(px, py), Clamp01(radius + 0.5f - d)));
            }
    }
    c.picture.Fill(mask, Solid(stone.WithAlpha(0.55f)));
    const float wave = c.w * 0.22f;
    const Mask path = c.MaskFrom([&](float x, float y) {
        // Three half turns over the height make one and a half bends, swaying up to 0.22 of the
        // width to each side. The seed moves the bends up or down.
        const float centre = c.w / 2 + wave * std::sin(y / c.h * kPi * 3.0f + Noise(seed, 9) * kPi);
        // The distance is taken along the row, so the road is about 0.12 of the width wide in each
        // row: 60 pixels on a map 500 wide.
        return Clamp01(c.w * 0.06f - std::fabs(x - centre));
    });
    c.picture.Fill(path, Solid(road.WithAlpha(0.55f)));
    return {c.picture, std::nullopt};
}

// A screen's backdrop: a gradient from the top colour to the bottom one, a faint lattice of
// diamonds over it and the corners darkened.
Look DrawBackdrop(Canvas& c, const LookFields& s) {
    const Colour top = s.Paint("colour", "night");
    const Colour bottom = s.Paint("bottom", "ink");
    c.Fill(Box(0, 0, c.w, c.h, 0), Vertical(top, bottom, 0, c.h));
    const float cell = s.Number("cell", 48.0f);
    const Mask lattice = c.MaskFrom([cell](float x, float y) {
        // Zero on the lines where x + y is half a cell past a multiple of the cell, rising to half
        // a cell between them. With a cell of 48, x + y = 24 and 72 lie on lines.
        const float u = std::fabs(std::fmod(x + y, cell) - cell / 2);
        // The other diagonal. x - y can be negative and std::fmod keeps the sign, so a large whole
        // number of cells is added first; being a multiple of the cell, it does not move the
        // pattern.
        const float v = std::fabs(std::fmod(x - y + 4096.0f * cell, cell) - cell / 2);
        // The nearer of the two lines counts. Coverage is full up to 0.5 and gone at 1.5.
        return Clamp01(1.5f - std::min(u, v));
    });
    c.picture.Fill(lattice, Solid(s.Paint("lattice", "edgeBright@0.05")));
    // Starts where d * d passes 0.5, about 0.71 of the way out. The middle of a side gets 0.15 and
    // the very corner, where d * d is 2, gets the full 0.45.
    const Mask vignette =
        RadialMask(c, [](float d, float) { return 0.45f * Clamp01((d * d - 0.5f) / 1.5f); });
    c.picture.Fill(vignette, Solid(Colour{0, 0, 0, 1}));
    return {c.picture, std::nullopt};
}

Look DrawPortraitLook(Canvas& c, const LookFields& s, const ArtFonts& fonts) {
    PortraitCard card;
    card.id = static_cast<std::int64_t>(s.Number("id", 1.0f));
    card.rarity = static_cast<int>(s.Number("rarity", 1.0f));
    card.name = s.Text("name");
    card.look = static_cast<std::int64_t>(s.Number("look", 0.0f));
    // Replaces the whole picture through the canvas's reference, so anything painted before this
    // line would be lost.
    c.picture = DrawPortrait(card, c.W, c.H, &fonts);
    return {c.picture, std::nullopt};
}

}  // namespace

// Checks the description and the size before the picture is created, then passes the same canvas
// and fields to the function for the kind. Errors from fields, icons and unknown kinds leave as
// exceptions, so a caller never gets a partly drawn look.
Look DrawLook(const json::Value& art, int width, int height, const ArtFonts& fonts) {
    if (!art.is_object()) throw std::invalid_argument("the art is no JSON object");
    if (width <= 0 || height <= 0) throw std::invalid_argument("the art has no size");
    const LookFields fields(art);
    Picture picture(width, height);
    // The canvas refers to the local picture, so what the drawing functions paint lands in it
    // directly.
    Canvas c{picture, width, height, static_cast<float>(width), static_cast<float>(height)};
    // A missing "kind" becomes an empty text, matches nothing below and ends in the throw at the
    // bottom.
    const std::string kind = fields.Text("kind");
    if (kind == "panel") return DrawPanel(c, fields, fonts);
    if (kind == "button") return DrawButton(c, fields);
    if (kind == "pill") return DrawPill(c, fields);
    if (kind == "frame") return DrawFrame(c, fields);
    if (kind == "disc") return DrawDisc(c, fields, fonts);
    if (kind == "coin") return DrawCoin(c, fields, fonts);
    if (kind == "gem") return DrawGem(c, fields);
    if (kind == "icon") return DrawIcon(c, fields, fonts);
    if (kind == "glow") return DrawGlow(c, fields);
    if (kind == "rays") return DrawRays(c, fields);
    if (kind == "star") return DrawStar(c, fields);
    if (kind == "chest") return DrawChest(c, fields);
    if (kind == "cardBack") return DrawCardBack(c, fields, fonts);
    if (kind == "shade") return DrawShade(c, fields, fonts);
    if (kind == "tail") return DrawTail(c, fields);
    if (kind == "ring") return DrawRing(c, fields);
    if (kind == "banner") return DrawBanner(c, fields, fonts);
    if (kind == "map") return DrawMap(c, fields);
    if (kind == "portrait") return DrawPortraitLook(c, fields, fonts);
    if (kind == "backdrop") return DrawBackdrop(c, fields);
    if (kind == "solid") {
        c.Fill(Box(0, 0, c.w, c.h, fields.Number("radius", 0.0f)), fields.Paint("colour", "white"));
        return {picture, std::nullopt};
    }
    throw std::invalid_argument("no look of the kind '" + kind + "'");
}

}  // namespace kestrune::art
