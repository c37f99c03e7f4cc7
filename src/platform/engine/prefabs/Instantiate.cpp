/*
 * Copies templates and live objects along one path: both end in PrefabBuilder, which turns a JSON
 * tree into GameObjects. A template already has its tree, while a live object is first written to
 * one by PrefabWriter. The detail functions let the header's component overload find the
 * counterpart of a component by its position.
 */
#include "platform/engine/prefabs/Instantiate.h"

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/prefabs/PrefabBuilder.h"
#include "platform/engine/prefabs/PrefabWriter.h"

namespace engine {
namespace {

constexpr const char* kCloneSuffix = "(Clone)";

}  // namespace

std::shared_ptr<GameObject> Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.IsAlive()) {
        throw std::invalid_argument("Instantiate: the template '" + prefab.name() +
                                    "' is destroyed");
    }
    PrefabBuilder builder(prefab.name(), prefab.assets());
    std::shared_ptr<GameObject> copy = builder.BuildPrefab(prefab.root(), parent);
    // The base name comes from the tree's root node, not from prefab.name(). The suffix is added
    // after BuildPrefab has activated the copy.
    copy->SetName(copy->name() + kCloneSuffix);
    return copy;
}

std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    if (!original.IsAlive()) {
        throw std::invalid_argument("Instantiate: the object '" + original.name() +
                                    "' is destroyed");
    }
    PrefabWriter writer(original);
    const json::Value tree = writer.Write();
    // The tree refers to entries of this table by index, so both must come from the same writer.
    // With no lookup given, an asset stored by name would fail to resolve.
    PrefabBuilder builder(original.name(), nullptr, writer.TakeObjects());
    std::shared_ptr<GameObject> copy = builder.BuildPrefab(tree, parent);
    copy->SetName(original.name() + kCloneSuffix);
    return copy;
}

namespace detail {

Component* ComponentAt(const GameObject& object, std::size_t index) {
    const std::vector<Component*> components = object.GetComponents<Component>();
    return index < components.size() ? components[index] : nullptr;
}

std::size_t IndexOfComponent(const GameObject& object, const Component& component) {
    const std::vector<Component*> components = object.GetComponents<Component>();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Compares addresses, as an object may carry several components of one type.
        if (components[i] == &component) return i;
    }
    throw std::invalid_argument("Instantiate: the component is not on its GameObject");
}

}  // namespace detail

}  // namespace engine
