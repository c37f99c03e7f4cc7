/*
 * Runs a stored callback at most once: on Dispose, on destruction or when assigned over. The
 * member is emptied before the call, so a nested Dispose finds nothing to run.
 */
#include "platform/broker/Subscription.h"

namespace broker {

Subscription::Subscription(std::function<void()> unsubscribe)
    : unsubscribe_(std::move(unsubscribe)) {}

// A moved-from std::function may keep its target, so the exchange empties it explicitly.
Subscription::Subscription(Subscription&& other) noexcept
    : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
}

Subscription::~Subscription() { Dispose(); }

void Subscription::Dispose() {
    auto unsubscribe = std::exchange(unsubscribe_, {});
    if (unsubscribe) unsubscribe();
}

}  // namespace broker
