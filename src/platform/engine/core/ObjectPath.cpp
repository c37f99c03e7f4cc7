#include "platform/engine/core/ObjectPath.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (true) {
        const std::size_t slash = path.find('/');
        names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return names;
        path.remove_prefix(slash + 1);
    }
}

struct Matches {
    GameObject* firstActive = nullptr;
    GameObject* first = nullptr;
};

// Follows every child with the next name, not just the first, so that duplicates are all seen.
void Collect(Transform& node, const std::vector<std::string_view>& names, std::size_t depth,
             Matches& matches) {
    if (matches.firstActive != nullptr) return;
    if (depth == names.size()) {
        GameObject* object = node.gameObject();
        if (matches.first == nullptr) matches.first = object;
        if (object->activeInHierarchy()) matches.firstActive = object;
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (child->name() == names[depth]) Collect(*child, names, depth + 1, matches);
    }
}

}  // namespace

GameObject* ObjectPath::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::vector<std::string_view> names = SplitPath(path);
    Matches matches;
    // From the scene roots down the names only: an input script asks every frame, and a walk
    // over every object of the scene would cost more than the frame.
    for (const int scene : SceneManager::LoadedHandles()) {
        const auto* roots = SceneManager::RootsOf(scene);
        if (roots == nullptr) continue;
        for (const auto& root : *roots) {
            if (root->name() != names.front()) continue;
            Collect(*root->transform(), names, 1, matches);
            if (matches.firstActive != nullptr) return matches.firstActive;
        }
    }
    return matches.first;
}

std::string ObjectPath::Of(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* node = object.transform()->parent(); node != nullptr;
         node = node->parent()) {
        path.insert(0, node->name() + "/");
    }
    return path;
}

}  // namespace engine
