#include "platform/engine/core/Scene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"

namespace engine {

bool Scene::IsValid() const { return SceneManager::Find(handle_) != nullptr; }

const std::string& Scene::name() const {
    static const std::string kNone;
    const auto* record = SceneManager::Find(handle_);
    return record != nullptr ? SceneManager::NameOf(*record) : kNone;
}

int Scene::rootCount() const {
    const auto* roots = SceneManager::RootsOf(handle_);
    return roots != nullptr ? static_cast<int>(roots->size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    if (const auto* roots = SceneManager::RootsOf(handle_)) {
        for (const auto& root : *roots) result.push_back(root.get());
    }
    return result;
}

}  // namespace engine
