/*
 * Builds objects and calls their injected methods from the type lists they declare. Construct
 * reads T::Dependencies and hands over to ConstructWith, or default-constructs T when there is
 * none; Inject reads T::Inject and runs CallInjected on each listed method. Both paths first
 * resolve the arguments from the scope into a tuple and then make the call, with Dependency or
 * Argument choosing between Resolve and ResolveAll. CastTo turns an implementation's void pointer
 * into that of one service type.
 */
#pragma once

#include "platform/di/Container.h"
#include "platform/di/TypeLists.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace di::detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsCollection : std::false_type {};
template <class T>
struct IsCollection<std::vector<std::shared_ptr<T>>> : std::true_type {
    using Element = T;
};

// One entry of a Deps list: what is resolved for it and handed to the constructor.
template <class D>
struct Dependency {
    using Stored = std::shared_ptr<D>;
    static Stored Resolve(Container& scope) { return scope.Resolve<D>(); }
};
template <class D>
struct Dependency<std::shared_ptr<D>> {
    using Stored = std::shared_ptr<D>;
    static Stored Resolve(Container& scope) { return scope.Resolve<D>(); }
};
template <class D>
struct Dependency<std::vector<std::shared_ptr<D>>> {
    using Stored = std::vector<std::shared_ptr<D>>;
    static Stored Resolve(Container& scope) { return scope.ResolveAll<D>(); }
};

// One parameter of an injected method: what is resolved, and how it is passed.
template <class P, class U = std::remove_cvref_t<P>>
struct Argument {
    // A class taken by value fails here, because P is then no reference. For const X&, U is X, so
    // X is what gets resolved.
    static_assert(std::is_reference_v<P> && std::is_class_v<U>,
                  "Injected method parameters are std::shared_ptr<X>, X*, X& or "
                  "std::vector<std::shared_ptr<X>>");
    using Stored = std::shared_ptr<U>;
    static Stored Resolve(Container& scope) { return scope.Resolve<U>(); }
    static U& Pass(Stored& stored) { return *stored; }
};
template <class P, class U>
requires IsSharedPtr<U>::value struct Argument<P, U> {
    using Stored = U;
    static Stored Resolve(Container& scope) {
        return scope.Resolve<typename IsSharedPtr<U>::Element>();
    }
    static Stored& Pass(Stored& stored) { return stored; }
};
template <class P, class U>
requires IsCollection<U>::value struct Argument<P, U> {
    using Stored = U;
    static Stored Resolve(Container& scope) {
        return scope.ResolveAll<typename IsCollection<U>::Element>();
    }
    static Stored& Pass(Stored& stored) { return stored; }
};
template <class P, class U>
requires std::is_pointer_v<U>
struct Argument<P, U> {
    using Element = std::remove_cv_t<std::remove_pointer_t<U>>;
    using Stored = std::shared_ptr<Element>;
    static Stored Resolve(Container& scope) { return scope.Resolve<Element>(); }
    static Element* Pass(Stored& stored) { return stored.get(); }
};

template <class T>
concept DeclaresDependencies = requires {
    typename T::Dependencies;
};
template <class T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};
template <class T>
concept DeclaresInject = requires {
    typename T::Inject;
};

// Dependencies are resolved left to right (a braced list keeps the order), so creation and
// disposal orders do not depend on the compiler.
template <class T, class... Ds>
std::shared_ptr<T> ConstructWith(Container& scope, Deps<Ds...>) {
    std::tuple<typename Dependency<Ds>::Stored...> arguments{Dependency<Ds>::Resolve(scope)...};
    return std::apply([](auto&... resolved) { return std::make_shared<T>(std::move(resolved)...); },
                      arguments);
}

template <class T>
std::shared_ptr<T> Construct(Container& scope) {
    if constexpr (DeclaresDependencies<T>) {
        return ConstructWith<T>(scope, typename T::Dependencies{});
    } else {
        static_assert(
            std::is_default_constructible_v<T>,
            "Declare `using Dependencies = di::Deps<...>` or make it default-constructible");
        return std::make_shared<T>();
    }
}

// C may be a base of T, as with &Screen::Init listed by CollectionsScreen. A const method does not
// match this signature, and a return value is dropped.
template <class T, class C, class R, class... Args>
void CallInjected(Container& scope, T& object, R (C::*method)(Args...)) {
    // The tuple holds its shared_ptrs until the method has returned, so an X* or X& parameter
    // stays valid at least that long, even if nothing else keeps X.
    std::tuple<typename Argument<Args>::Stored...> arguments{Argument<Args>::Resolve(scope)...};
    std::apply([&](auto&... resolved) { (object.*method)(Argument<Args>::Pass(resolved)...); },
               arguments);
}

template <class T, auto... Ms>
void InjectAll(Container& scope, T& object, Methods<Ms...>) {
    (CallInjected(scope, object, Ms), ...);
}

// The object pointer must be the address of the T itself, since a void pointer carries no type by
// which a base address could be adjusted.
template <class T>
void Inject(Container& scope, void* object) {
    InjectAll(scope, *static_cast<T*>(object), typename T::Inject{});
}

template <class Implementation, class Service>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& implementation) {
    // The void pointer must become Implementation again first, as only that type knows where its
    // Service base lies. If that base sits at offset 8, an object at 0x1000 yields 0x1008, which
    // may be cast back to Service alone. Ownership stays shared with the argument.
    std::shared_ptr<Service> service = std::static_pointer_cast<Implementation>(implementation);
    return service;
}

}  // namespace di::detail
