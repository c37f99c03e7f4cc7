#pragma once

#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A font with the metrics that text layout needs, on a simple fixed model: every size scales
// the metrics given in ems (fractions of the font size); each character advances by its own
// width or the default one. A character the font lacks comes from the first fallback font that
// has it, else it takes the default advance. A font made from a TrueType file (a face) takes
// its vertical metrics, its characters and their advances from the file, so text is laid out
// as it is drawn; advances given in the description still win.
//
// A font owns its fallbacks, except a fallback that would own the font back (directly or
// through its own fallbacks): that one is held weakly, so that fonts falling back on each other
// never keep each other alive. A weakly held fallback that is gone is skipped.
class FontFace;

class Font : public Object {
public:
    struct Metrics {
        // The size the font was made for; texts without a size of their own use it.
        float pointSize = 32.0f;
        float lineHeight = 1.2f;
        float ascent = 0.8f;
        float descent = 0.2f;
        float advance = 0.5f;
        std::map<char32_t, float> advances;
        // The characters the font has; empty means all.
        std::u32string characters;
    };

    Font(std::string name, Metrics metrics);
    // The vertical metrics come from the face; `metrics` gives the point size and the
    // advances that override the face's.
    Font(std::string name, Metrics metrics, std::shared_ptr<const FontFace> face);

    // {"pointSize": 32, "lineHeight": 1.2, "ascent": 0.8, "descent": 0.2, "advance": 0.5,
    //  "advances": {"W": 0.9, " ": 0.25}, "characters": "abc"}; absent keys keep the defaults.
    // Throws std::invalid_argument for a malformed description. A description of a TrueType
    // font names its file ("file"); `face` is that file, read by the caller.
    static std::shared_ptr<Font> FromJson(const json::Value& description, std::string name,
                                          std::shared_ptr<const FontFace> face = nullptr);

    const Metrics& metrics() const { return metrics_; }
    float pointSize() const { return metrics_.pointSize; }
    float LineHeight(float fontSize) const { return metrics_.lineHeight * fontSize; }
    float Ascent(float fontSize) const { return metrics_.ascent * fontSize; }
    float Descent(float fontSize) const { return metrics_.descent * fontSize; }
    bool HasCharacter(char32_t character) const;
    // The advance of one character at `fontSize`, fallbacks included.
    float Advance(char32_t character, float fontSize) const;
    // The width of one line of UTF-8 text (line breaks are not looked at).
    float MeasureLine(std::string_view utf8, float fontSize) const;

    // The face that draws `character`: that of the font (this or a fallback) that has it, else
    // this font's own; null for a font of metrics alone.
    const FontFace* FaceFor(char32_t character) const;
    const std::shared_ptr<const FontFace>& face() const { return face_; }

    // The fallbacks that are still alive, in the order they were added.
    std::vector<std::shared_ptr<Font>> fallbackFonts() const;
    void AddFallbackFont(const std::shared_ptr<Font>& font);

    // UTF-8 to code points; ill-formed bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);

private:
    struct Fallback {
        std::weak_ptr<Font> font;
        // Null for a fallback held weakly.
        std::shared_ptr<Font> owned;
    };

    const Font* FontFor(char32_t character, int depth) const;
    // Whether `target` is this font or one this font owns through its fallbacks.
    bool Owns(const Font* target) const;

    Metrics metrics_;
    std::shared_ptr<const FontFace> face_;
    std::vector<Fallback> fallbacks_;
};

}  // namespace engine
