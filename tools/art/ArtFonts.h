#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {
class FontFace;
}

namespace kestrune::art {

// The faces the art is drawn with: a bold text face for initials and numbers, and the icon
// font with its glyph names (Fork Awesome: the font file and the icons.yml list beside it).
class ArtFonts {
public:
    // Throws std::runtime_error naming the file that cannot be read or is no font.
    ArtFonts(const std::filesystem::path& textFont, const std::filesystem::path& iconFont,
             const std::filesystem::path& iconNames);
    ~ArtFonts();

    // The faces the build installs (fonts-dejavu-core, fonts-fork-awesome); null when they are
    // not on this machine.
    static const ArtFonts* Installed();

    const engine::FontFace& text() const { return *text_; }
    const engine::FontFace& icons() const { return *icons_; }
    // The code point of an icon by its name ("bolt"); throws std::invalid_argument for a
    // name the icon font does not have.
    char32_t Icon(const std::string& name) const;

private:
    std::unique_ptr<engine::FontFace> text_;
    std::unique_ptr<engine::FontFace> icons_;
    std::map<std::string, char32_t> names_;
};

}  // namespace kestrune::art
