#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <type_traits>

namespace vornhald::social::restapi {

// The scene object the hosting page sends its answers to, by name.
class ApiListener : public engine::Script {
public:
    static constexpr const char* API_LISTENER_NAME = "WebGLApiListener";

    // The listener of type T on the object "WebGLApiListener", which is found or created, gets
    // a T when it has none, and is kept across scene changes.
    template <class T>
    static T* Create();
};

template <class T>
T* ApiListener::Create() {
    static_assert(std::is_base_of_v<ApiListener, T>, "Create makes ApiListener components");
    engine::GameObject* object = engine::GameObject::Find(API_LISTENER_NAME);
    std::shared_ptr<engine::GameObject> created;
    if (object == nullptr) {
        created = engine::GameObject::Create(API_LISTENER_NAME);
        object = created.get();
    }
    T* listener = object->GetComponent<T>();
    if (listener == nullptr) listener = object->AddComponent<T>().get();
    engine::GameObject::DontDestroyOnLoad(object);
    return listener;
}

}  // namespace vornhald::social::restapi
