/*
 * Answers which font and face draw a character and how wide it is, from metrics given in em units
 * and scaled by the font size. FromJson reads the metrics, and a FontFace, when present, replaces
 * the vertical ones and the default advance. FontFor is the core: it searches this font and then
 * its fallbacks, and both FaceFor and Advance build on its result. Fallback links are held weakly,
 * with an owning pointer added only where it closes no cycle.
 */
#include "platform/engine/assets/Font.h"

#include "platform/engine/assets/FontFace.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Fallback chains are short; the bound stops a font that is its own fallback.
constexpr int kMaxFallbackDepth = 8;

// A missing key keeps the initial value, while a key that is present but no number, null included,
// throws.
float EmValue(const json::Value& description, const char* key, float initial) {
    const auto found = description.find(key);
    if (found == description.end()) return initial;
    if (!found->is_number())
        throw std::invalid_argument(std::string("Font: '") + key + "' is not a number");
    return found->get<float>();
}

}  // namespace

Font::Font(std::string name, Metrics metrics)
    : Object(std::move(name)), metrics_(std::move(metrics)) {}

Font::Font(std::string name, Metrics metrics, std::shared_ptr<const FontFace> face)
    : Object(std::move(name)), metrics_(std::move(metrics)), face_(std::move(face)) {
    // The face overrules these four values even when the description gave them; point size, listed
    // advances and the character list stay. The default advance becomes that of a space.
    if (!face_) return;
    metrics_.ascent = face_->AscentEm();
    metrics_.descent = face_->DescentEm();
    metrics_.lineHeight = face_->AscentEm() + face_->DescentEm() + face_->LineGapEm();
    metrics_.advance = face_->AdvanceEm(U' ');
}

std::shared_ptr<Font> Font::FromJson(const json::Value& description, std::string name,
                                     std::shared_ptr<const FontFace> face) {
    if (!description.is_object()) throw std::invalid_argument("Font: the description is no object");
    Metrics metrics;
    metrics.pointSize = EmValue(description, "pointSize", metrics.pointSize);
    metrics.lineHeight = EmValue(description, "lineHeight", metrics.lineHeight);
    metrics.ascent = EmValue(description, "ascent", metrics.ascent);
    metrics.descent = EmValue(description, "descent", metrics.descent);
    metrics.advance = EmValue(description, "advance", metrics.advance);
    if (const auto advances = description.find("advances"); advances != description.end()) {
        if (!advances->is_object()) throw std::invalid_argument("Font: 'advances' is no object");
        for (const auto& [key, value] : advances->items()) {
            const std::u32string character = DecodeUtf8(key);
            // A key must decode to exactly one code point, not one byte: "é" is two bytes but one
            // character and passes, "ab" does not.
            if (character.size() != 1 || !value.is_number()) {
                throw std::invalid_argument("Font: bad advance for '" + key + "'");
            }
            metrics.advances[character[0]] = value.get<float>();
        }
    }
    if (const auto characters = description.find("characters"); characters != description.end()) {
        if (!characters->is_string()) throw std::invalid_argument("Font: 'characters' is no text");
        metrics.characters = DecodeUtf8(characters->get<std::string>());
    }
    if (face) return Object::Make<Font>(std::move(name), std::move(metrics), std::move(face));
    return Object::Make<Font>(std::move(name), std::move(metrics));
}

bool Font::HasCharacter(char32_t character) const {
    // A non-empty list has the last word, even over the face. With neither list nor face the font
    // claims every character, so its fallbacks are not asked.
    if (!metrics_.characters.empty()) {
        return metrics_.characters.find(character) != std::u32string::npos;
    }
    return !face_ || face_->HasGlyph(character);
}

const FontFace* Font::FaceFor(char32_t character) const {
    const Font* font = FontFor(character, 0);
    // A font found without a face yields this font's own face, which may be null.
    if (font != nullptr && font->face_) return font->face_.get();
    return face_.get();
}

// Searches depth first, in the order the fallbacks were added, and returns the first font that
// claims the character, or null. At the depth limit a font is still asked itself, but its
// fallbacks are not.
const Font* Font::FontFor(char32_t character, int depth) const {
    if (HasCharacter(character)) return this;
    if (depth >= kMaxFallbackDepth) return nullptr;
    for (const auto& entry : fallbacks_) {
        const auto fallback = entry.font.lock();
        if (!fallback) continue;
        if (const Font* found = fallback->FontFor(character, depth + 1)) return found;
    }
    return nullptr;
}

float Font::Advance(char32_t character, float fontSize) const {
    const Font* font = FontFor(character, 0);
    // When no font has the character, this one's metrics still give it a width.
    if (font == nullptr) font = this;
    // A listed advance wins over the face's glyph, and that over the default. With 0.9 listed and
    // a font size of 20 the width is 18; with only a default of 0.5 it is 10.
    const auto found = font->metrics_.advances.find(character);
    if (found != font->metrics_.advances.end()) return found->second * fontSize;
    if (font->face_ && font->face_->HasGlyph(character)) {
        return font->face_->AdvanceEm(character) * fontSize;
    }
    return font->metrics_.advance * fontSize;
}

float Font::MeasureLine(std::string_view utf8, float fontSize) const {
    float width = 0.0f;
    // A plain sum of advances with no kerning; a line break in the text is measured like any other
    // character.
    for (char32_t character : DecodeUtf8(utf8)) width += Advance(character, fontSize);
    return width;
}

std::vector<std::shared_ptr<Font>> Font::fallbackFonts() const {
    std::vector<std::shared_ptr<Font>> alive;
    for (const auto& entry : fallbacks_) {
        if (auto fallback = entry.font.lock()) alive.push_back(std::move(fallback));
    }
    return alive;
}

void Font::AddFallbackFont(const std::shared_ptr<Font>& font) {
    if (!font) return;
    // Owned links never form a cycle, so this walk ends.
    fallbacks_.push_back({font, font->Owns(this) ? nullptr : font});
}

bool Font::Owns(const Font* target) const {
    if (this == target) return true;
    // Weak links are not followed, since they keep nothing alive and cannot complete a cycle of
    // ownership.
    return std::any_of(fallbacks_.begin(), fallbacks_.end(), [target](const Fallback& entry) {
        return entry.owned && entry.owned->Owns(target);
    });
}

std::u32string Font::DecodeUtf8(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        // The lead byte gives the number of continuation bytes and the top bits of the code. For
        // E2 82 AC, extra is 2 and code starts at 2, then becomes 130 and 8364, which is U+20AC.
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text becomes one replacement character and ends the
        // decoding; the check also keeps the loop below inside the buffer.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out.push_back(kReplacement);
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Moves on by one byte only, so that the byte which broke the sequence is decoded
            // afresh: E2 41 42 gives U+FFFD, 'A', 'B'.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine
