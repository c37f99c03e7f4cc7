#pragma once

#include "platform/tasks/CancellationToken.h"

#include <memory>

namespace tasks {

namespace detail {
class CancellationState;
}

// Issues tokens and cancels them. Copies share one state: cancelling through any copy cancels
// every token it issued.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    bool IsCancellationRequested() const;

    // Requests cancellation once: the tokens' callbacks run now, in registration order, so a
    // wait given one of the tokens ends Canceled inside this call. Every callback runs even if
    // one throws; the first exception is then rethrown. Later calls do nothing.
    void Cancel() const;

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace tasks
