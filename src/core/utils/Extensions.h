#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vornhald::utils {

// Slash-separated paths of scene objects, as the custom timeline tracks store them.
class Extensions {
public:
    // "Root/Panel/Button": the names from the top-level ancestor down to the object.
    static std::string GetScenePath(const engine::GameObject& go);

    // Walks the path's segments from an active object found anywhere in the loaded scenes down
    // through direct children, skipping segments that match nothing. A "*name" part asks for
    // every active object called `name` at or below where the walk ended. None for a path of
    // fewer than two segments or when nothing matches.
    static std::optional<std::vector<engine::Transform*>> FindTransformInScene(
        const std::string& objectScenePath);

    // The segments between the slashes, empty ones included: "a//b" gives "a", "", "b", and a
    // path without a slash is one segment.
    static std::vector<std::string> SplitPath(const std::string& path);

    // The part of `value` after the last `a`; empty when `a` does not occur or ends `value`.
    static std::string After(const std::string& value, const std::string& a);
};

}  // namespace vornhald::utils
