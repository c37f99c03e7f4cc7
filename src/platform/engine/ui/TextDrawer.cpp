/*
 * Paints a label's laid-out lines into a rasterizer, glyph by glyph. Draw takes the font, size and
 * lines from Text, decides how many lines show and where the block starts, then walks each line
 * with a pen position in local units. Pen maps that position to target pixels and draws the
 * coverage. Colours are looked up by byte offset in the visible text, so the lines have to be
 * visited in order.
 */
#include "platform/engine/ui/TextDrawer.h"

#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/FontFace.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SpriteQuads.h"
#include "platform/engine/ui/GraphicDrawer.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFitTolerance = 0.01f;

// Both helpers rely on the anchors being numbered row by row from 0: value 5 is column 2, row 1.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

// The colour of each byte of the visible text, from the rich-text runs.
std::vector<Color> ByteColors(const std::vector<Text::Run>& runs) {
    std::vector<Color> colors;
    for (const Text::Run& run : runs) colors.insert(colors.end(), run.text.size(), run.color);
    return colors;
}

struct Pen {
    const Font& font;
    float pixelSize;
    const LocalToTarget& map;
    Rasterizer& target;
    const PixelBox& clip;

    // at is in local units, while offset is in target pixels and is added after mapping.
    void Glyph(char32_t character, Vector2 at, Vector2 offset, Color color) const {
        const FontFace* face = font.FaceFor(character);
        if (face == nullptr || color.a <= 0.0f) return;
        const FontFace::Glyph& glyph = face->GlyphAt(character, pixelSize);
        if (glyph.coverage.empty()) return;
        const Vector2 pen = map.Map(at) + offset;
        // The pen is rounded to a whole pixel before the glyph's own offsets are added: pen.y
        // 100.4 with glyph.top 8 gives top 107.
        const int x = static_cast<int>(std::lround(pen.x)) + glyph.left;
        const int top = static_cast<int>(std::lround(pen.y)) + glyph.top - 1;
        target.DrawCoverage(glyph.coverage.data(), glyph.width, glyph.height, glyph.width, x, top,
                            color, clip);
    }
};

}  // namespace

void TextDrawer::Draw(const Text& text, const LocalToTarget& map, const Rect& rect,
                      Rasterizer& target, const PixelBox& clip) {
    const Font& font = text.FontInUse();
    const int size = text.resolvedFontSize();
    if (size <= 0) return;
    const auto fontSize = static_cast<float>(size);
    // GetLines wraps to the label's own rect at the same resolved size; the rect passed in only
    // limits and places the lines.
    const std::vector<std::string> lines = text.GetLines();
    if (lines.empty()) return;
    const float lineHeight = font.LineHeight(fontSize) * text.lineSpacing();
    // Written as a negation so that NaN is refused too; the height is a divisor below.
    if (!(lineHeight > 0.0f)) return;
    std::size_t shown = lines.size();
    if (text.verticalOverflow() == Text::VerticalWrapMode::Truncate) {
        // Only whole lines that fit the rect's height.
        shown = std::min(shown, static_cast<std::size_t>(std::max(
                                    0.0f, std::floor((rect.height + kFitTolerance) / lineHeight))));
    }
    if (shown == 0) return;
    // A middle block of 60 in a height of 100 starts 20 below the top; a block taller than the
    // rect spills out equally at both ends.
    const float block = static_cast<float>(shown) * lineHeight;
    float top = rect.yMax();
    if (Row(text.alignment()) == 1) top = rect.yMax() - (rect.height - block) * 0.5f;
    if (Row(text.alignment()) == 2) top = rect.yMin() + block;
    // The glyphs sit on the baseline, centred in the line's own height.
    const float ascent = font.Ascent(fontSize);
    // With line height 20, ascent 12 and descent 4, lead is 2 and the baseline lies 14 below the
    // line's top.
    const float lead = (lineHeight - ascent - font.Descent(fontSize)) * 0.5f;

    const std::string visible = text.visibleText();
    const std::vector<Color> colors = ByteColors(text.GetRuns());
    // Layout stays in local units, but glyphs are requested at the target's pixel size.
    const Pen pen{font, fontSize * map.verticalScale(), map, target, clip};
    Color outline = text.outlineColor();
    outline.a *= GraphicDrawer::Shown(text, Color::white()).a;
    // The outline fades with its label, as the label's own colour says.
    if (text.outlineUseGraphicAlpha()) outline.a *= text.color().a;
    const Vector2 distance = text.outlineDistance();
    // Outline distances are scaled to pixels: (1, 1) at 2 pixels per unit shifts by 2 along each
    // target axis.
    const Vector2 perPixel(map.perX.magnitude(), map.perY.magnitude());
    const bool outlined = distance.x != 0.0f || distance.y != 0.0f;
    const Vector2 offsets[4] = {{distance.x * perPixel.x, distance.y * perPixel.y},
                                {distance.x * perPixel.x, -distance.y * perPixel.y},
                                {-distance.x * perPixel.x, distance.y * perPixel.y},
                                {-distance.x * perPixel.x, -distance.y * perPixel.y}};

    std::size_t cursor = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string& line = lines[i];
        // Lines are pieces of the visible text in order: find each one's colours there.
        const std::size_t at = visible.find(line, cursor);
        const std::size_t offset = at == std::string::npos ? cursor : at;
        if (at != std::string::npos) cursor = at + line.size();
        const float width = font.MeasureLine(line, fontSize);
        float x = rect.xMin();
        if (Column(text.alignment()) == 1) x = rect.xMin() + (rect.width - width) * 0.5f;
        if (Column(text.alignment()) == 2) x = rect.xMax() - width;
        const float baseline = top - static_cast<float>(i) * lineHeight - lead - ascent;

        std::size_t byte = 0;
        for (char32_t character : Font::DecodeUtf8(line)) {
            const std::size_t index = offset + byte;
            const Color base = index < colors.size() ? colors[index] : text.color();
            const Vector2 place(x, baseline);
            if (outlined) {
                // The outline copies go first so that the character's own glyph covers them.
                for (const Vector2& shift : offsets) pen.Glyph(character, place, shift, outline);
            }
            pen.Glyph(character, place, {}, GraphicDrawer::Shown(text, base));
            // Advances even when no glyph was drawn, keeping the spacing that MeasureLine counted
            // on.
            x += font.Advance(character, fontSize);
            // The bytes this character took, by its first byte.
            const auto first = static_cast<unsigned char>(line[std::min(byte, line.size() - 1)]);
            // Colours are held per byte, so a two-byte character moves the index by 2.
            byte += first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        }
    }
}

}  // namespace engine
