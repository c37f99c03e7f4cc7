#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace di {

class ContainerBuilder;

namespace detail {
struct Registration;
}

// A built scope: resolves what its builder registered, then what its parent scopes did.
// Made by ContainerBuilder::Build (or CreateChild). Resolving a type registered more than once
// gives the last registration of the nearest scope; ResolveAll gives every registration, the
// root scope's first, each scope's in registration order.
//
// Dispose (also when the last owner lets go) runs the dispose actions, then disposes every
// IDisposable service this scope made, in reverse creation order (an error is logged and the
// rest still go), and releases its instances. Main thread only.
class Container : public std::enable_shared_from_this<Container> {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    Container(PassKey, std::shared_ptr<Container> parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Throws ResolveError when nothing is registered as T (naming T and what needed it), for a
    // circular dependency, and std::logic_error once disposed.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveService(typeid(T)));
    }
    // Empty when nothing is registered as T.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& service : ResolveAllServices(typeid(T))) {
            all.push_back(std::static_pointer_cast<T>(std::move(service)));
        }
        return all;
    }

    // A scope whose parent is this one.
    std::shared_ptr<Container> CreateChild(const std::function<void(ContainerBuilder&)>& configure);
    const std::shared_ptr<Container>& parent() const { return parent_; }

    void Dispose();
    bool IsDisposed() const { return disposed_; }
    // Runs when the scope is disposed, before its services are (at once when it already is).
    void OnDispose(std::function<void()> action);

private:
    friend class ContainerBuilder;

    struct ServiceRef {
        detail::Registration* registration;
        std::shared_ptr<void> (*cast)(const std::shared_ptr<void>&);
    };
    struct Made {
        std::shared_ptr<void> object;
        void (*dispose)(void*);
    };

    void Adopt(std::vector<std::unique_ptr<detail::Registration>> registrations);
    // Finds and injects the scene components, then runs the entry points.
    void Start(engine::GameObject* root);
    std::shared_ptr<void> ResolveService(const std::type_info& type);
    std::vector<std::shared_ptr<void>> ResolveAllServices(const std::type_info& type);
    std::shared_ptr<void> InstanceOf(detail::Registration& registration);
    std::shared_ptr<void> Cached(detail::Registration& registration);
    std::shared_ptr<void> Create(detail::Registration& registration);
    void RequireAlive() const;

    std::shared_ptr<Container> parent_;
    std::vector<std::unique_ptr<detail::Registration>> registrations_;
    std::unordered_map<std::type_index, std::vector<ServiceRef>> services_;
    std::unordered_map<const detail::Registration*, std::shared_ptr<void>> instances_;
    std::vector<Made> made_;
    std::vector<std::function<void()>> disposeActions_;
    bool disposed_ = false;
};

}  // namespace di
