/*
 * Loads two TrueType faces and a table from icon names to code points, which the constructor reads
 * from three files and which stay fixed afterwards. A failure in one of the three throws out of
 * the constructor, so no half-loaded object exists. Installed() does this once for the paths set
 * at build time and turns a failure into null.
 */
#include "ArtFonts.h"

#include "Files.h"

#include "platform/engine/assets/FontFace.h"

#include <sstream>
#include <stdexcept>

namespace kestrune::art {
namespace {

std::unique_ptr<engine::FontFace> FaceOf(const std::filesystem::path& file) {
    try {
        // ReadFile's std::runtime_error passes the handler below unchanged, as it already names
        // the file.
        return std::make_unique<engine::FontFace>(ReadFile(file));
    } catch (const std::invalid_argument&) {
        throw std::runtime_error(file.string() + " is no TrueType font");
    }
}

std::string Trimmed(const std::string& text) {
    // The "\r" matters for lists with Windows line ends, since std::getline strips just the "\n".
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The "id:" and "unicode:" pairs of the icon list, in order.
std::map<std::string, char32_t> NamesOf(const std::filesystem::path& file) {
    std::istringstream lines(ReadFile(file));
    std::map<std::string, char32_t> names;
    std::string line;
    std::string id;
    while (std::getline(lines, line)) {
        const std::string item = Trimmed(line);
        if (item.starts_with("id:")) {
            id = Trimmed(item.substr(3));
        } else if (item.starts_with("unicode:") && !id.empty()) {
            const std::string hex = Trimmed(item.substr(8));
            std::size_t used = 0;
            unsigned long code = 0;
            try {
                code = std::stoul(hex, &used, 16);
            } catch (const std::exception&) {
                used = 0;
            }
            // The whole text must be hex: "f0e7" is kept, "f0e7x" is dropped. emplace keeps the
            // first code when a name comes twice.
            if (used == hex.size() && used > 0) names.emplace(id, static_cast<char32_t>(code));
            id.clear();
        }
    }
    if (names.empty()) throw std::runtime_error(file.string() + " names no icons");
    return names;
}

}  // namespace

ArtFonts::ArtFonts(const std::filesystem::path& textFont, const std::filesystem::path& iconFont,
                   const std::filesystem::path& iconNames)
    : text_(FaceOf(textFont)), icons_(FaceOf(iconFont)), names_(NamesOf(iconNames)) {}

// Defined here because the header only forward-declares FontFace, and unique_ptr needs the
// complete type to delete it.
ArtFonts::~ArtFonts() = default;

const ArtFonts* ArtFonts::Installed() {
    // Runs on the first call only; a failed load is remembered as null and not tried again.
    static const std::unique_ptr<ArtFonts> fonts = []() -> std::unique_ptr<ArtFonts> {
        try {
            return std::make_unique<ArtFonts>(KESTRUNE_ART_TEXT_FONT, KESTRUNE_ART_ICON_FONT,
                                              KESTRUNE_ART_ICON_NAMES);
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    return fonts.get();
}

char32_t ArtFonts::Icon(const std::string& name) const {
    const auto found = names_.find(name);
    if (found == names_.end())
        throw std::invalid_argument("the icon font has no icon '" + name + "'");
    return found->second;
}

}  // namespace kestrune::art
