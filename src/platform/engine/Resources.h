#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files shipped under Paths::dataPath() + "/Resources", named by their path below that folder
// with "/" separators and, as the game writes them, usually without the extension. The lookup
// tries the exact name first, then the name with ".json", ".txt" and ".bytes", and takes the
// first regular file found. A path that would leave the Resources folder ("../x", an absolute
// path) is refused with a warning. Typed assets (Load<T>) will build on Locate.
class Resources {
public:
    // The file a resource path names, or nullopt when there is none or the path is refused.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static bool Exists(std::string_view path);
    // The whole file as bytes; nullopt when it is missing, refused or unreadable (logged).
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
