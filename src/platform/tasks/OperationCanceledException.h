#pragma once

#include <exception>

namespace tasks {

// Thrown at the co_await of a canceled task, and by
// CancellationToken::ThrowIfCancellationRequested. A coroutine that lets it escape ends Canceled
// rather than Faulted.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override;
};

}  // namespace tasks
