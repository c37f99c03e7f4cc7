#pragma once

#include "platform/di/Lifetime.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {
class GameObject;
}

namespace di {

class Container;

namespace detail {

// From the implementation's pointer to one service type's pointer (as void, adjusted).
using CastFn = std::shared_ptr<void> (*)(const std::shared_ptr<void>& implementation);
using HookFn = void (*)(void* implementation);
using AsyncHookFn = void (*)(void* implementation, Container& scope);

// One registration as the builder records it and the container serves it. The function members
// are made by the builder's templates, where the implementation type is known.
struct Registration {
    enum class Kind {
        Constructed,  // the container makes it
        Instance,     // given; not injected, not disposed
        Component,    // a scene component: given or found; methods injected, not disposed
    };

    struct Service {
        std::type_index type;
        const std::type_info* info;
        CastFn cast;
    };

    Registration(const std::type_info& implementation, Lifetime lifetime, Kind kind)
        : implementationType(&implementation), lifetime(lifetime), kind(kind) {}

    const std::type_info* implementationType;
    Lifetime lifetime;
    Kind kind;
    std::vector<Service> services;
    // Registered only as itself unless As... said otherwise.
    CastFn selfCast = nullptr;
    bool asSelf = false;

    std::function<std::shared_ptr<void>(Container&)> construct;
    std::function<std::shared_ptr<void>(engine::GameObject* root)> find;
    std::shared_ptr<void> instance;
    void (*inject)(Container&, void*) = nullptr;

    bool entryPoint = false;
    HookFn initialize = nullptr;
    HookFn start = nullptr;
    AsyncHookFn startAsync = nullptr;
    HookFn dispose = nullptr;

    // The scope that holds the registration (set when built).
    Container* owner = nullptr;
};

}  // namespace detail
}  // namespace di
