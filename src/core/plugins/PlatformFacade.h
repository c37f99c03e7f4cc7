#pragma once

#include <memory>
#include <optional>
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
        auto& slot = Slot();
        if (!slot) slot = TFactory::Create();
        return slot->get();
    }

    // Forgets the implementation, so that the next use picks it again.
    static void Reset() { Slot().reset(); }

    // Runs `action` on the implementation when there is one.
    template <class Action>
    static void With(Action&& action) {
        if (TInterface* implementation = Implementation()) {
            std::forward<Action>(action)(*implementation);
        }
    }

private:
    // Empty until the first pick; a pick may hold null (no such service here).
    static std::optional<std::unique_ptr<TInterface>>& Slot() {
        static std::optional<std::unique_ptr<TInterface>> slot;
        return slot;
    }
};

}  // namespace vornhald::plugins
