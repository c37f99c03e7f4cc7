#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The outlines of a TrueType font file (stb_truetype): metrics in ems (fractions of the font
// size) and glyphs rendered as 8-bit coverage bitmaps, kept per character and pixel size.
class FontFace {
public:
    // A glyph at one pixel size: `coverage` holds height rows of width bytes, the top row
    // first; the bitmap's top left pixel sits at (left, -top) from the pen on the baseline,
    // with y growing downwards.
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    // Throws std::invalid_argument when the bytes are no TrueType font.
    explicit FontFace(std::string bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(char32_t character) const;
    float AdvanceEm(char32_t character) const;
    float AscentEm() const { return ascent_; }
    // Below the baseline, positive.
    float DescentEm() const { return descent_; }
    float LineGapEm() const { return lineGap_; }

    // The glyph of `character` at `pixelSize` pixels per em (rounded to a quarter pixel).
    const Glyph& GlyphAt(char32_t character, float pixelSize) const;

private:
    struct Info;

    std::string bytes_;
    std::unique_ptr<Info> info_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    mutable std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace engine
