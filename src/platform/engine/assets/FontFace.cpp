/*
 * Takes the bytes of a font file, has stb_truetype parse them and answers questions about
 * characters, advances and rendered glyphs. The constructor checks the table directory before
 * stbtt_InitFont runs and reads the vertical metrics once; later lookups go to the parsed font.
 * Font units become ems through one stored scale. Rendered glyphs land in a cache that a const
 * call fills without a lock, so GlyphAt calls on one face must not overlap.
 */
#include "platform/engine/assets/FontFace.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Glyph bitmaps kept per face before the cache starts afresh (a few sizes of a few hundred
// characters).
constexpr std::size_t kMaxCachedGlyphs = 4096;
// Larger glyphs are drawn at this size: a bitmap never takes more than a few megabytes.
constexpr float kMaxPixelSize = 1024.0f;

std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    return (std::uint32_t{byte(0)} << 24) | (std::uint32_t{byte(1)} << 16) |
           (std::uint32_t{byte(2)} << 8) | std::uint32_t{byte(3)};
}

// stb_truetype trusts the table directory: every table it lists must lie inside the file
// before the font is handed over.
bool TablesInside(const std::string& bytes, std::size_t start) {
    if (start > bytes.size() || bytes.size() - start < 12) return false;
    // The table count is the upper half of this word, a 16-bit number at start + 4. With 3 tables
    // the directory takes 12 + 3 * 16 = 60 bytes.
    const std::size_t tables = (ReadU32(bytes, start + 4) >> 16) & 0xFFFF;
    if ((bytes.size() - start - 12) / 16 < tables) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = start + 12 + i * 16;
        const std::uint64_t offset = ReadU32(bytes, entry + 8);
        const std::uint64_t length = ReadU32(bytes, entry + 12);
        // Both numbers come from 32 bits, so their 64-bit sum cannot wrap.
        if (offset + length > bytes.size()) return false;
    }
    return true;
}

}  // namespace

struct FontFace::Info {
    stbtt_fontinfo font{};
    float emScale = 0.0f;
};

// The parsed font keeps pointing into bytes_, so the string must stay unchanged for as long as
// info_ is in use.
FontFace::FontFace(std::string bytes) : bytes_(std::move(bytes)), info_(std::make_unique<Info>()) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    // A collection starts with a header of 16 bytes at least; a font with its directory.
    if (bytes_.size() < 16) throw std::invalid_argument("FontFace: no TrueType font");
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !TablesInside(bytes_, static_cast<std::size_t>(offset)) ||
        stbtt_InitFont(&info_->font, data, offset) == 0) {
        throw std::invalid_argument("FontFace: no TrueType font");
    }
    // Drawing one em as one pixel gives the factor from font units to ems: with 1000 units per em,
    // an ascent of 800 becomes 0.8. The negated comparison below also rejects NaN.
    info_->emScale = stbtt_ScaleForMappingEmToPixels(&info_->font, 1.0f);
    if (!(info_->emScale > 0.0f) || !std::isfinite(info_->emScale)) {
        throw std::invalid_argument("FontFace: the font has no em size");
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * info_->emScale;
    descent_ = static_cast<float>(-descent) * info_->emScale;
    lineGap_ = static_cast<float>(lineGap) * info_->emScale;
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t character) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(character)) != 0;
}

float FontFace::AdvanceEm(char32_t character) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(character), &advance, &bearing);
    return static_cast<float>(advance) * info_->emScale;
}

// The reference points into the cache: adding other glyphs leaves it valid, but clearing a full
// cache ends it, so use it before asking for another glyph.
const FontFace::Glyph& FontFace::GlyphAt(char32_t character, float pixelSize) const {
    const float size = std::clamp(pixelSize, 0.0f, kMaxPixelSize);
    // Nearby sizes share a bitmap: 12.1 gives lround(48.4) = 48 quarters and is drawn at 12.0.
    const int quarters = static_cast<int>(std::lround(size * 4.0f));
    const auto key = std::make_pair(character, quarters);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();

    // Stays empty, and is cached that way, for size 0 or a character without an outline, such as a
    // space.
    Glyph glyph;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_->font, quarters / 4.0f);
    if (scale > 0.0f) {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        unsigned char* bitmap = stbtt_GetCodepointBitmap(
            &info_->font, scale, scale, static_cast<int>(character), &width, &height, &left, &top);
        if (bitmap != nullptr && width > 0 && height > 0) {
            glyph.width = width;
            glyph.height = height;
            glyph.left = left;
            // stb_truetype gives the top row's offset with y downwards, so -10 becomes 10 above
            // the baseline.
            glyph.top = -top;
            glyph.coverage.assign(bitmap, bitmap + static_cast<std::size_t>(width) * height);
        }
        stbtt_FreeBitmap(bitmap, nullptr);
    }
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine
