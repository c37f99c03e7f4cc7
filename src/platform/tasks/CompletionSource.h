#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/detail/TaskState.h"

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace tasks {

// A task that something else finishes, typically a callback. Only the first Try* call settles
// it; later ones return false and change nothing. Copies share one task, so a copy can be
// captured by the callback that completes it. Continuations of the task run inside the Try*
// call that settles it.
//
// When the last copy goes away unsettled, the task can never finish: coroutines that await it
// are destroyed rather than kept forever, and the task stays Pending.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : producer_(std::make_shared<detail::Producer<T>>()) {}

    tasks::Task<T> Task() const { return tasks::Task<T>(producer_->State()); }

    template <typename U>
    requires(!std::is_void_v<T> &&
             std::constructible_from<T, U&&>) bool TrySetResult(U&& value) const {
        // A local: a continuation may destroy the object that holds this source.
        auto producer = producer_;
        return producer->State()->TrySetResult(std::forward<U>(value));
    }

    bool TrySetResult() const requires std::is_void_v<T> {
        auto producer = producer_;
        return producer->State()->TrySetResult();
    }

    // An OperationCanceledException cancels the task rather than faulting it.
    bool TrySetException(std::exception_ptr error) const {
        auto producer = producer_;
        return producer->State()->TrySetException(std::move(error));
    }

    bool TrySetCanceled() const {
        auto producer = producer_;
        return producer->State()->TrySetCanceled();
    }

private:
    std::shared_ptr<detail::Producer<T>> producer_;
};

}  // namespace tasks
