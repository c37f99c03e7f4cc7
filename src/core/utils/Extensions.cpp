/*
 * Converts a scene object to a slash-separated path and resolves such a path back to transforms.
 * The lookup splits the path, walks down from the first segment that names an active object, and
 * then, if a star is present, gathers matches by name from that point.
 */
#include "core/utils/Extensions.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

#include <algorithm>

namespace vornhald::utils {

std::vector<std::string> Extensions::SplitPath(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        segments.push_back(path.substr(start, end - start));
        if (end == std::string::npos) return segments;
        // After a trailing slash, start equals the size and substr yields a last empty segment:
        // "a/" gives "a" and "".
        start = end + 1;
    }
}

std::string Extensions::GetScenePath(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* node = go.transform()->parent(); node != nullptr;
         node = node->parent()) {
        path = node->gameObject()->name() + "/" + path;
    }
    return path;
}

std::optional<std::vector<engine::Transform*>> Extensions::FindTransformInScene(
    const std::string& objectScenePath) {
    const std::vector<std::string> segments = SplitPath(objectScenePath);
    const std::string nameFilter = After(objectScenePath, "*");
    if (segments.size() < 2) return std::nullopt;

    engine::Transform* found = nullptr;
    for (const auto& segment : segments) {
        if (found == nullptr) {
            if (const auto* object = engine::GameObject::Find(segment)) found = object->transform();
            continue;
        }
        // A miss keeps the last match, so "Root/Gone/Button" can still reach a Button directly
        // under Root.
        if (auto* child = found->Find(segment)) found = child;
    }
    if (found == nullptr) return std::nullopt;
    if (nameFilter.empty()) return std::vector<engine::Transform*>{found};

    std::vector<engine::Transform*> matches;
    for (auto* transform : found->gameObject()->GetComponentsInChildren<engine::Transform>()) {
        if (transform->gameObject()->name() != nameFilter) continue;
        if (std::find(matches.begin(), matches.end(), transform) == matches.end()) {
            matches.push_back(transform);
        }
    }
    if (matches.empty()) return std::nullopt;
    return matches;
}

std::string Extensions::After(const std::string& value, const std::string& a) {
    const size_t position = value.rfind(a);
    if (position == std::string::npos) return "";
    const size_t start = position + a.size();
    if (start >= value.size()) return "";
    return value.substr(start);
}

}  // namespace vornhald::utils
