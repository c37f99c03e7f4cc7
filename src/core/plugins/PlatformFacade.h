#pragma once

#include <memory>
#include <utility>

namespace vornhald::plugins {

// What every platform facade does before its work: pick the implementation once, through the
// factory, at first use, and do nothing where the platform has none. TFactory::Create() gives
// a std::unique_ptr<TInterface>, or null.
template <class TInterface, class TFactory>
class PlatformFacade {
public:
    // Null where the platform has no such service.
    static TInterface* Implementation() {
        static const std::unique_ptr<TInterface> s_implementation = TFactory::Create();
        return s_implementation.get();
    }

    // Runs `action` on the implementation when there is one.
    template <class Action>
    static void With(Action&& action) {
        if (TInterface* implementation = Implementation()) {
            std::forward<Action>(action)(*implementation);
        }
    }
};

}  // namespace vornhald::plugins
