#pragma once

#include "platform/di/IInitializable.h"
#include "platform/di/IStartable.h"
#include "platform/di/detail/AsyncEntry.h"
#include "platform/di/detail/Injection.h"
#include "platform/di/detail/Registration.h"

#include <type_traits>
#include <typeindex>

namespace di {

// Says what one registration is registered as. Without any As..., a registration is
// registered as its own type only.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(detail::Registration& registration)
        : registration_(&registration) {}

    // As each of these types (T must derive from each). Registering as IInitializable,
    // IStartable or IAsyncStartable makes it an entry point of the scope.
    template <class... Services>
    RegistrationBuilder& As() {
        (AddService<Services>(), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() {
        registration_->asSelf = true;
        return *this;
    }
    // As every type of T's `using Interfaces = di::Implements<...>`.
    RegistrationBuilder& AsImplementedInterfaces() {
        static_assert(
            detail::DeclaresInterfaces<T>,
            "Declare `using Interfaces = di::Implements<...>` to use AsImplementedInterfaces");
        return AsEach(typename T::Interfaces{});
    }

private:
    template <class... Is>
    RegistrationBuilder& AsEach(Implements<Is...>) {
        return As<Is...>();
    }

    template <class Service>
    void AddService() {
        static_assert(std::is_base_of_v<Service, T> || std::is_same_v<Service, T>,
                      "A registration can only be registered as a type it derives from");
        registration_->services.push_back(
            {std::type_index(typeid(Service)), &typeid(Service), &detail::CastTo<T, Service>});
        if constexpr (std::is_same_v<Service, IInitializable> ||
                      std::is_same_v<Service, IStartable> ||
                      std::is_base_of_v<detail::AsyncEntry, Service>) {
            registration_->entryPoint = true;
        }
    }

    detail::Registration* registration_;
};

}  // namespace di
