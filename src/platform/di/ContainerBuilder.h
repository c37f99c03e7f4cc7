#pragma once

#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IStartable.h"
#include "platform/di/Lifetime.h"
#include "platform/di/RegistrationBuilder.h"
#include "platform/di/ResolveError.h"
#include "platform/di/TypeName.h"
#include "platform/di/detail/AsyncEntry.h"
#include "platform/di/detail/Injection.h"
#include "platform/di/detail/Registration.h"
#include "platform/engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace di {

// Collects registrations and builds a scope from them.
//
//     di::ContainerBuilder builder;
//     builder.RegisterEntryPoint<StateMachine>();
//     builder.Register<TargetingService>(di::Lifetime::Singleton).As<ITargetingService>();
//     builder.Register<DropsController>(di::Lifetime::Singleton).AsImplementedInterfaces();
//     builder.Register<MoneyController>(di::Lifetime::Singleton).As<IController>().AsSelf();
//     builder.RegisterComponentInHierarchy<AppContent>();
//     auto scope = builder.Build();
//
// How a class is made and injected is declared on the class (see TypeLists.h).
class ContainerBuilder {
public:
    ContainerBuilder();
    ~ContainerBuilder();
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // The container makes T when first resolved (per its lifetime), injects its Inject methods,
    // and disposes it with the scope when T is an IDisposable.
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime) {
        auto& registration = Add<T>(lifetime, detail::Registration::Kind::Constructed);
        registration.construct = [](Container& scope) -> std::shared_ptr<void> {
            return detail::Construct<T>(scope);
        };
        if constexpr (detail::DeclaresInject<T>) registration.inject = &detail::Inject<T>;
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            registration.dispose = [](void* object) { static_cast<T*>(object)->Dispose(); };
        }
        return RegistrationBuilder<T>(registration);
    }
    // Made by `make` when first resolved (per its lifetime), for a class whose constructor takes
    // more than the container can name (settings, seams chosen by the scope); disposed with the
    // scope when T is an IDisposable.
    template <class T>
    RegistrationBuilder<T> RegisterFactory(Lifetime lifetime,
                                           std::function<std::shared_ptr<T>(Container&)> make) {
        if (!make) throw std::invalid_argument("RegisterFactory: no factory");
        auto& registration = Add<T>(lifetime, detail::Registration::Kind::Constructed);
        registration.construct = [make =
                                      std::move(make)](Container& scope) -> std::shared_ptr<void> {
            return make(scope);
        };
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            registration.dispose = [](void* object) { static_cast<T*>(object)->Dispose(); };
        }
        return RegistrationBuilder<T>(registration);
    }
    // Made when the scope is built, and its entry-point interfaces run then.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint(Lifetime lifetime = Lifetime::Singleton) {
        auto builder = Register<T>(lifetime);
        registrations_.back()->entryPoint = true;
        return builder;
    }
    // A given object; the scope neither injects nor disposes it.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) throw std::invalid_argument("RegisterInstance: no instance");
        auto& registration = Add<T>(Lifetime::Singleton, detail::Registration::Kind::Instance);
        registration.instance = std::move(instance);
        return RegistrationBuilder<T>(registration);
    }
    // A scene component; its Inject methods run when the scope is built. The engine owns it.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T* component) {
        static_assert(std::is_base_of_v<engine::Object, T>,
                      "RegisterComponent takes an engine object");
        if (component == nullptr) throw std::invalid_argument("RegisterComponent: no component");
        auto& registration = AddComponent<T>();
        registration.instance = Share(component);
        return RegistrationBuilder<T>(registration);
    }
    // The first T in the hierarchy root's subtree (inactive objects included), found when the
    // scope is built; without a root, in every loaded scene. Missing: ResolveError at Build.
    template <class T>
    RegistrationBuilder<T> RegisterComponentInHierarchy() {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "RegisterComponentInHierarchy takes a component type");
        auto& registration = AddComponent<T>();
        registration.find = [](engine::GameObject* root) -> std::shared_ptr<void> {
            T* found = root != nullptr ? root->GetComponentInChildren<T>(true)
                                       : engine::GameObject::FindObjectOfType<T>(true);
            if (found == nullptr) {
                throw ResolveError("RegisterComponentInHierarchy: no " + TypeName::Of<T>() +
                                   " under " +
                                   (root != nullptr ? "'" + root->name() + "'"
                                                    : std::string("the loaded scenes")));
            }
            return Share(found);
        };
        return RegistrationBuilder<T>(registration);
    }

    // Where RegisterComponentInHierarchy looks (a LifetimeScope sets its own object).
    void SetHierarchyRoot(engine::GameObject* root) { root_ = root; }

    // Builds the scope, a child of `parent` when given: finds the hierarchy components, runs the
    // components' Inject methods, makes the entry points, then runs every Initialize, every
    // Start and every StartAsync, each in registration order. A failure disposes what was made
    // and is rethrown. A builder builds once (std::logic_error after).
    std::shared_ptr<Container> Build(std::shared_ptr<Container> parent = nullptr);

private:
    template <class T>
    detail::Registration& Add(Lifetime lifetime, detail::Registration::Kind kind) {
        auto registration = std::make_unique<detail::Registration>(typeid(T), lifetime, kind);
        registration->selfCast = &detail::CastTo<T, T>;
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            registration->initialize = [](void* o) { static_cast<T*>(o)->Initialize(); };
        }
        if constexpr (std::is_base_of_v<IStartable, T>) {
            registration->start = [](void* o) { static_cast<T*>(o)->Start(); };
        }
        if constexpr (std::is_base_of_v<detail::AsyncEntry, T>) {
            registration->startAsync = [](void* o, Container& scope) {
                static_cast<detail::AsyncEntry*>(static_cast<T*>(o))->RunAsyncStart(scope);
            };
        }
        registrations_.push_back(std::move(registration));
        return *registrations_.back();
    }

    template <class T>
    detail::Registration& AddComponent() {
        auto& registration = Add<T>(Lifetime::Singleton, detail::Registration::Kind::Component);
        if constexpr (detail::DeclaresInject<T>) registration.inject = &detail::Inject<T>;
        return registration;
    }

    // An engine object shares the owner's control block, so the scope keeps its memory valid.
    template <class T>
    static std::shared_ptr<T> Share(T* object) {
        std::shared_ptr<engine::Object> owner = static_cast<engine::Object*>(object)->SharedSelf();
        if (!owner) throw std::invalid_argument("RegisterComponent: not an object the engine made");
        return std::shared_ptr<T>(std::move(owner), object);
    }

    std::vector<std::unique_ptr<detail::Registration>> registrations_;
    engine::GameObject* root_ = nullptr;
    bool built_ = false;
};

}  // namespace di
