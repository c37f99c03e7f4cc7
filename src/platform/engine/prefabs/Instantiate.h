#pragma once

#include "platform/engine/core/GameObject.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class Prefab;
class Transform;

// A fresh copy of a template or of a live object, named after it with "(Clone)", under
// `parent` (a root of the active scene when null) with its local values as written. The copy
// is built inactive and bound completely first; then Awake and OnEnable run as the engine runs
// them for any object that becomes active (Start comes before its first Update). Throws
// BindError, naming the template and field, when the template cannot be built; nothing of the
// copy is left behind then. Needs a running Application.
std::shared_ptr<GameObject> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Deep-copies a live object with its children; its components are copied through their
// registered bindings, and references to objects outside it stay as they are.
std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);

// Copies the component's GameObject and returns the matching component of the copy.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr);

namespace detail {
// The component at `index` among the GameObject's components (the transform is 0).
Component* ComponentAt(const GameObject& object, std::size_t index);
std::size_t IndexOfComponent(const GameObject& object, const Component& component);
}  // namespace detail

template <class T>
T* Instantiate(const T& original, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> needs a Component type");
    const GameObject* owner = original.gameObject();
    if (owner == nullptr)
        throw std::invalid_argument("Instantiate: the component has no GameObject");
    const std::size_t index = detail::IndexOfComponent(*owner, original);
    std::shared_ptr<GameObject> copy = Instantiate(*owner, parent);
    return dynamic_cast<T*>(detail::ComponentAt(*copy, index));
}

}  // namespace engine
