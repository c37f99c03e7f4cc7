#pragma once

#include "platform/engine/core/Object.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Files shipped under Paths::dataPath() + "/Resources", named by their path below that folder
// with "/" separators and, as the game writes them, usually without the extension. The lookup
// tries the exact name first, then the name with ".json", ".txt" and ".bytes", and takes the
// first regular file found. A path that would leave the Resources folder ("../x", an absolute
// path) is refused with a warning.
class Resources {
public:
    // The file a resource path names, or nullopt when there is none or the path is refused.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static bool Exists(std::string_view path);
    // The whole file as bytes; nullopt when it is missing, refused or unreadable (logged).
    static std::optional<std::string> LoadText(std::string_view path);

    // A typed asset, decoded as the file would be in a bundle (AssetBundleDecoder): the path
    // without extension finds "Window.prefab.json", "icon.png" and the like. The same object
    // comes back while anybody holds it. Null when there is none of that type, or it does not
    // decode (logged).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T)));
    }
    static std::shared_ptr<Object> LoadAsset(std::string_view path, const std::type_info& type);
};

}  // namespace engine
