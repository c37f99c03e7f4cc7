/*
 * Finds files in the Resources folder by name, with or without the extension, and reads them
 * whole. Exists and LoadText both go through Locate, which checks the path with Inside before it
 * looks on disk.
 */
#include "platform/engine/Resources.h"

#include <array>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kExtensions{"", ".json", ".txt", ".bytes"};

// The path below the Resources folder, or nullopt when it points outside of it.
std::optional<fs::path> Inside(std::string_view path) {
    // A zero byte would end the name early in system calls, so the file opened would not be the
    // one named.
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    // Normalizing first brings out hidden climbs: "a/../b" becomes "b" and passes, "a/../../b"
    // becomes "../b" and is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.has_root_path()) return std::nullopt;
    const auto first = relative.begin();
    if (first != relative.end() && *first == "..") return std::nullopt;
    return relative;
}

bool IsFile(const fs::path& candidate) {
    std::error_code error;
    return fs::is_regular_file(candidate, error);
}

}  // namespace

std::optional<fs::path> Resources::Locate(std::string_view path) {
    const auto relative = Inside(path);
    if (!relative) {
        Log::Warning("Resources: refused the path \"" + std::string(path) +
                     "\", it does not stay inside the Resources folder");
        return std::nullopt;
    }
    // "ui/" has no file name; without this check "ui/.json" could match.
    if (relative->empty() || !relative->has_filename()) return std::nullopt;
    const fs::path base = fs::path(Paths::dataPath()) / "Resources" / *relative;
    for (const std::string_view extension : kExtensions) {
        fs::path candidate = base;
        // Appended, not replaced: "map.v2" gives "map.v2.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string: inserting nothing sets the fail bit of text, not of in,
    // so only in is tested.
    if (!in || in.bad()) {
        Log::Warning("Resources: cannot read " + file->string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
