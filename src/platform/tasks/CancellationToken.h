#pragma once

#include "platform/tasks/CancellationRegistration.h"

#include <functional>
#include <memory>

namespace tasks {

namespace detail {
class CancellationState;
}

// Tells long waits to stop. A default-constructed token never cancels. Cheap to copy.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    bool IsCancellationRequested() const;
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs on Cancel, or at once when cancellation was already requested. The
    // returned registration removes it when disposed; on a default token it never runs.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace tasks
