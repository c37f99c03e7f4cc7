/*
 * Builds a card's portrait back to front in one picture: background, shield, charge, name plate,
 * pips, frame, gems. Each Fill paints over the ones before it, so the order of the calls is the
 * layering. The helpers keep no state: the id and look become a hue and a set of bits, and those
 * bits select the shield's division, its charge and the metal. Positions are fractions of the
 * picture's width and height, while most thicknesses and radii are fractions of its shorter side,
 * so the design scales with the size asked for.
 */
#include "Portrait.h"

#include "ArtFonts.h"
#include "Palette.h"

#include "platform/engine/assets/Font.h"

#include <algorithm>
#include <cmath>

namespace kestrune::art {
namespace {

// A colour from hue (degrees), saturation and value.
Colour Hsv(float hue, float saturation, float value) {
    // fmod keeps the sign of its input, so 360 is added and the result wrapped again to accept
    // negative hues. h then counts sixths of the circle, from 0 to just under 6.
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float chroma = value * saturation;
    // x is the middle channel, rising and falling within each pair of sixths. For hue 210, h is
    // 3.5 and x is half of chroma, so case 3 gives half green and full blue.
    const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - chroma;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(h)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

// Bits of the id that pick the emblem's parts, spread so that neighbouring ids differ.
std::uint32_t Mix(std::int64_t id, std::uint32_t salt) {
    // Unsigned arithmetic makes the overflow wrap, which is well defined. Multiplying carries
    // changes only towards higher bits, so the shifts fold them back down into the low bits that
    // are returned.
    std::uint64_t h = static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull + salt;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h);
}

// The outline of a heater shield in the box: straight top, sides curving to a point.
Shape ShieldIn(float x0, float y0, float x1, float y1) {
    std::vector<float> points{x0, y0, x1, y0};
    const float shoulder = y0 + (y1 - y0) * 0.45f;
    const float cx = (x0 + x1) / 2;
    constexpr int kSteps = 12;
    // x moves with t squared but y with t: halfway down from the shoulder the side has come in
    // only a quarter of the way, which gives the bulge.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // Right side: from the shoulder to the point, bowing outwards.
        points.push_back(x1 + (cx - x1) * t * t);
        points.push_back(shoulder + (y1 - shoulder) * t);
    }
    // Starts one step short of kSteps because the right side has already added the tip; the left
    // side then climbs back to its shoulder.
    for (int i = kSteps - 1; i >= 0; --i) {
        const float t = static_cast<float>(i) / kSteps;
        points.push_back(x0 + (cx - x0) * t * t);
        points.push_back(shoulder + (y1 - shoulder) * t);
    }
    return Polygon(std::move(points));
}

// Which part of a division a point falls in (the second tincture where true).
bool SecondField(int division, float x, float y, float cx, float cy, float w) {
    switch (division) {
        case 0: return x > cx;                              // per pale
        case 1: return y > cy;                              // per fess
        case 2: return (x - cx) - (y - cy) > 0.0f;          // per bend
        case 3: return (x > cx) != (y > cy);                // quarterly
        case 4: return y - cy > -std::fabs(x - cx) * 0.9f;  // per chevron
        // w is the picture's width, not the shield's: at 200 the band is 48 pixels wide on a
        // shield of 120.
        default: return std::fabs(x - cx) < w * 0.12f;      // a pale
    }
}

// Every charge stays within `size` of the centre both across and up and down, so the caller's
// gradient over that height covers each of them.
Shape ChargeShape(int charge, float cx, float cy, float size) {
    switch (charge) {
        case 0: return Star(cx, cy, size, size * 0.42f, 5);
        case 1: return Star(cx, cy, size, size * 0.5f, 6);
        case 2: return Disc(cx, cy, size * 0.7f);
        case 3:
            return Polygon(
                {cx, cy - size, cx + size * 0.65f, cy, cx, cy + size, cx - size * 0.65f, cy});
        case 4:
            // The smaller disc is cut out towards the upper right, leaving a crescent that is
            // thickest at the lower left.
            return Subtract(Disc(cx, cy, size * 0.8f),
                            Disc(cx + size * 0.35f, cy - size * 0.2f, size * 0.65f));
        case 5:
            return Union(
                Box(cx - size * 0.22f, cy - size, cx + size * 0.22f, cy + size, size * 0.05f),
                Box(cx - size * 0.8f, cy - size * 0.3f, cx + size * 0.8f, cy + size * 0.14f,
                    size * 0.05f));
        case 6: return Star(cx, cy, size, size * 0.62f, 10);
        default:
            return Polygon({cx, cy - size, cx + size * 0.9f, cy + size * 0.7f, cx - size * 0.9f,
                            cy + size * 0.7f});
    }
}

}  // namespace

// A run of separators counts as one break, so "red--oak tower" gives "RO". A name that is empty or
// only separators gives an empty string, and the portrait then has no plate.
std::string InitialsOf(const std::string& name) {
    std::string initials;
    bool start = true;
    for (const char32_t character : engine::Font::DecodeUtf8(name)) {
        if (character == U' ' || character == U'-' || character == U'_') {
            start = true;
            continue;
        }
        if (!start) continue;
        start = false;
        char32_t upper = character;
        // Only a to z are raised; other letters keep the case they have in the name.
        if (upper >= U'a' && upper <= U'z') upper = upper - U'a' + U'A';
        // Back to UTF-8.
        if (upper < 0x80) {
            initials.push_back(static_cast<char>(upper));
        } else if (upper < 0x800) {
            // U+00C9, for example, becomes the two bytes C3 89.
            initials.push_back(static_cast<char>(0xC0 | (upper >> 6)));
            initials.push_back(static_cast<char>(0x80 | (upper & 0x3F)));
        } else if (upper < 0x10000) {
            initials.push_back(static_cast<char>(0xE0 | (upper >> 12)));
            initials.push_back(static_cast<char>(0x80 | ((upper >> 6) & 0x3F)));
            initials.push_back(static_cast<char>(0x80 | (upper & 0x3F)));
        } else {
            initials.push_back(static_cast<char>(0xF0 | (upper >> 18)));
            initials.push_back(static_cast<char>(0x80 | ((upper >> 12) & 0x3F)));
            initials.push_back(static_cast<char>(0x80 | ((upper >> 6) & 0x3F)));
            initials.push_back(static_cast<char>(0x80 | (upper & 0x3F)));
        }
        // Counts decoded characters, since one initial may take up to four bytes.
        if (engine::Font::DecodeUtf8(initials).size() == 2) break;
    }
    return initials;
}

Picture DrawPortrait(const PortraitCard& card, int width, int height, const ArtFonts* fonts) {
    Picture picture(width, height);
    const float w = static_cast<float>(picture.width());
    const float h = static_cast<float>(picture.height());
    const Colour deep = Palette::RarityDeep(card.rarity);
    const Colour bright = Palette::RarityBright(card.rarity);
    const float m = std::min(w, h);

    // Each look turns the hue by 97 degrees: id 10 gives 110 for look 0 and 207 for look 1.
    const float hue = static_cast<float>((card.id * 47 + card.look * 97) % 360);
    const Colour first = Hsv(hue, 0.62f, 0.88f);
    const Colour second = Hsv(hue + 150.0f, 0.55f, 0.36f);
    // The look is the salt, so another look of the same id can also change the division, charge
    // and metal.
    const std::uint32_t bits = Mix(card.id, static_cast<std::uint32_t>(card.look));
    // Remainder and quotient keep the two choices apart: bits of 100 give division 4 and charge 0.
    // The moduli must match the case counts of SecondField and ChargeShape, defaults included.
    const int division = static_cast<int>(bits % 6);
    const int charge = static_cast<int>((bits / 6) % 8);
    const Colour metal = Palette::Get(((bits >> 12) & 1) != 0 ? "goldLight" : "silver");

    // The field behind: the rarity's deep tone, lit from the top by the card's own hue.
    const Shape card_ = Box(0, 0, w, h, m * 0.08f);
    picture.Fill(card_, Vertical(deep.Shade(0.12f), deep.Shade(-0.5f), 0, h));
    // Both ends share one colour and differ only in alpha, so the glow fades out without shifting
    // in tone.
    picture.Fill(
        card_, Radial(first.WithAlpha(0.45f), first.WithAlpha(0.0f), w / 2, h * 0.38f, m * 0.75f));

    // The emblem: a shield of two tinctures divided its own way, a charge in a metal.
    const float sx0 = w * 0.2f;
    const float sx1 = w * 0.8f;
    const float sy0 = h * 0.13f;
    const float sy1 = h * 0.58f;
    const Shape shield = ShieldIn(sx0, sy0, sx1, sy1);
    const float cx = w / 2;
    // Sits above the shield's middle, at about 0.31 of the height instead of 0.355, where the
    // shield is still broad.
    const float cy = (sy0 + sy1) * 0.44f;
    picture.Fill(Grow(shield, m * 0.045f), Solid(Colour{0, 0, 0, 0.55f}));
    // The lambda refers to locals of this call, so it must not be kept beyond it.
    picture.Fill(shield, [&](float x, float y) {
        const Colour tincture = SecondField(division, x, y, cx, cy, w) ? second : first;
        return Colour::Mix(tincture.Shade(0.12f), tincture.Shade(-0.18f), (y - sy0) / (sy1 - sy0));
    });
    const Shape charged = ChargeShape(charge, cx, cy, m * 0.15f);
    picture.Fill(Grow(charged, m * 0.018f), Solid(Colour{0, 0, 0, 0.7f}));
    picture.Fill(charged,
                 Vertical(metal.Shade(0.3f), metal.Shade(-0.2f), cy - m * 0.15f, cy + m * 0.15f));
    // Drawn after the charge and centred on the shield's edge. With a shorter side of 200 it
    // reaches 3 pixels outwards, leaving 6 of the shadow's 9 visible.
    picture.Fill(Outline(shield, m * 0.03f),
                 Vertical(bright.Shade(0.3f), bright.Shade(-0.2f), sy0, sy1));

    // The name's initials on a plate below it. The bottom quarter stays free: the cards' cells
    // and windows lay their own labels (the age, the experience bar) over it.
    const std::string initials = InitialsOf(card.name);
    if (fonts != nullptr && !initials.empty()) {
        const Shape plate = Box(w * 0.2f, h * 0.6f, w * 0.8f, h * 0.73f, h * 0.045f);
        picture.Fill(plate, Solid(Palette::Get("ink@0.8")));
        picture.Fill(Outline(plate, std::max(1.5f, m * 0.012f)), Solid(bright.WithAlpha(0.9f)));
        const float size = h * 0.105f;
        // 0.665 is the middle of the plate, which runs from 0.6 to 0.73 of the height; move them
        // together.
        const Mask letters = Lettering::Line(picture.width(), picture.height(), fonts->text(),
                                             initials, size, w / 2, h * 0.665f);
        picture.Fill(letters, Solid(Palette::Get("white")));
    }

    // The look's pips: one per generation after the first, up to five.
    const int pips = static_cast<int>(std::clamp<std::int64_t>(card.look, 0, 5));
    for (int i = 0; i < pips; ++i) {
        // Centres the row for odd and even counts: two pips sit 0.045 of m either side of the
        // middle, three at -0.09, 0 and 0.09.
        const float x = w / 2 + (static_cast<float>(i) - (pips - 1) / 2.0f) * m * 0.09f;
        picture.Fill(Disc(x, h * 0.075f, m * 0.03f), Solid(bright));
    }

    // The rarity's frame, with gems at its corners from epic on.
    const float t = std::max(3.0f, m * 0.04f);
    const Shape outer = Box(0.5f, 0.5f, w - 0.5f, h - 0.5f, m * 0.08f);
    // Taking the frame's thickness off the corner radius keeps the band even round the bends. In
    // small pictures the 3 pixel minimum can exceed that radius, hence the floor of 1.
    const Shape inner = Box(t, t, w - t, h - t, std::max(m * 0.08f - t, 1.0f));
    picture.Fill(Subtract(outer, inner), Vertical(bright.Shade(0.3f), bright.Shade(-0.35f), 0, h));
    picture.Fill(Outline(inner, 1.5f), Solid(deep.Shade(-0.6f)));
    // The upper bound matters: rarity 5 is a tone of its own, not a step above 4, and gets no
    // gems.
    if (card.rarity >= 3 && card.rarity <= 4) {
        const float radius = t * 1.1f;
        for (const auto& [x, y] : {std::pair{t, t}, {w - t, t}, {t, h - t}, {w - t, h - t}}) {
            const Shape gem = Polygon({x, y - radius, x + radius, y, x, y + radius, x - radius, y});
            // The grown dark copy goes first, so a one pixel rim shows around the bright gem.
            picture.Fill(Grow(gem, 1.0f), Solid(deep.Shade(-0.6f)));
            picture.Fill(gem, Solid(bright.Shade(0.5f)));
        }
    }
    return picture;
}

}  // namespace kestrune::art
