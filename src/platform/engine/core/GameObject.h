#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/ScriptHooks.h"
#include "platform/engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A node of the scene tree: a name, an active flag, a Transform and components. Made only by
// GameObject::Create; the scene (for a root) or the parent owns it, and it owns its components.
class GameObject final : public Object {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    GameObject(PassKey, std::string name);
    ~GameObject() override;

    // A new active root of the active scene. Throws std::logic_error when no Application runs.
    static std::shared_ptr<GameObject> Create(std::string name = "GameObject");

    Transform* transform() const { return transform_; }
    // Invalid once destroyed.
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Constructs T with `args` and attaches it; see Script for when Awake and OnEnable run. A
    // Transform subclass replaces the plain Transform, keeping its place and local values.
    // Throws std::logic_error on a destroyed GameObject, or for a second transform.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);

    // Lookups skip destroyed components; those "InChildren" and "InParent" search this object
    // first, then depth-first in sibling order, and skip inactive objects unless asked.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The first object active in the hierarchy with exactly this name, over all loaded scenes.
    static GameObject* Find(std::string_view name);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Moves a root object (or the root object of a component) into the scene that unloading
    // never destroys. A non-root object is left where it is, with a warning.
    static void DontDestroyOnLoad(Object* object);

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class SceneManager;
    friend class Transform;

    std::shared_ptr<GameObject> SharedGameObject() const;
    // `scriptHooks`: for a script, the ScriptHooks its type overrides.
    Component& Attach(std::unique_ptr<Component> component,
                      std::uint8_t scriptHooks = ScriptHooks::kAll);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void DetachComponent(Component& component);
    void AwakeAndEnable(Component& component);

    // Brings activeInHierarchy of this subtree up to date, with the callbacks that go with it.
    void RefreshActive();
    bool ShouldBeActive() const;
    void ActivateComponents();
    void DeactivateComponents();
    std::vector<Component*> SnapshotComponents() const;
    void CollectSubtree(std::vector<std::shared_ptr<GameObject>>& out);
    void SetSceneRecursive(int sceneHandle);
    // Leaves the parent's children or the scene's roots.
    void LeaveTree();

    // Pre-order over the objects of all loaded scenes; `visit` returns false to stop.
    static void VisitLoaded(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    // Pre-order over this subtree; `visit` returns false to stop. True if never stopped.
    bool VisitSubtree(bool includeInactive,
                      const std::function<bool(const GameObject&)>& visit) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Destroyed or replaced components: kept until this object's memory goes, so that raw
    // pointers handed out earlier never dangle.
    std::vector<std::unique_ptr<Component>> detached_;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

template <class T, class... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    std::shared_ptr<GameObject> self = SharedGameObject();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        Attach(std::move(component), ScriptHooks::Of<T>());
    }
    return std::shared_ptr<T>(std::move(self), raw);
}

namespace detail {

// dynamic_cast<T*> of a component, with whether its class is a T remembered per class: a cast
// that fails compares the name of each class up the component's hierarchy, and lookups ask
// mostly for what a component is not.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        struct Known {
            const std::type_info* type;
            bool is;
        };
        thread_local std::vector<Known> known;
        const std::type_info* type = &typeid(*component);
        for (const Known& each : known) {
            if (each.type == type) return each.is ? dynamic_cast<T*>(component) : nullptr;
        }
        T* match = dynamic_cast<T*>(component);
        known.push_back({type, match != nullptr});
        return match;
    }
}

}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentAs<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentAs<T>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&found](const GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&found](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* node = transform_; node != nullptr; node = node->parent()) {
        const GameObject* object = node->gameObject();
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitLoaded(includeInactive, [&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    VisitLoaded(includeInactive, [&found](GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace engine
