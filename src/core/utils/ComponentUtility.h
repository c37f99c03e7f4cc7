#pragma once

#include "platform/engine/core/GameObject.h"

#include <string>

namespace vornhald::utils {

class ComponentUtility {
public:
    // The active loaded component of type T, unchanged; else a new object called `name` with a
    // new T, kept across scene changes.
    template <class T>
    static T* FindOrCreateDontDestroyable(const std::string& name) {
        if (T* existing = engine::GameObject::FindObjectOfType<T>()) return existing;
        const auto object = engine::GameObject::Create(name);
        T* component = object->AddComponent<T>().get();
        engine::GameObject::DontDestroyOnLoad(object.get());
        return component;
    }
};

}  // namespace vornhald::utils
