#pragma once

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace tasks {

// Anything that finishes by itself and says so: the engine's asynchronous operations, tween
// completion. OnCompleted subscribes a callback that runs once when the operation is done; it
// may return a subscription object, which is kept for as long as the wait lasts.
template <typename Op>
concept AsyncOperation = requires(Op& op, std::function<void()> callback) {
    { op.isDone() } -> std::convertible_to<bool>;
    op.OnCompleted(std::move(callback));
};

// Completes when the operation is done: at once when it already is, otherwise inside its
// completion callback. The operation must outlive the wait; the shared_ptr form keeps it alive.
// The callback holds the only copy of the completion source: when the operation lets it go
// without running it (the engine ended first), the wait is abandoned and the frames waiting on it
// are freed, where a copy kept in this frame would keep them for good.
template <AsyncOperation Op>
Task<void> Until(Op& op) {
    if (op.isDone()) co_return;
    Task<void> finished;
    auto subscribe = [&op, &finished] {
        CompletionSource<void> done;
        finished = done.Task();
        // Copied before use: the operation may drop the callback while it runs.
        return op.OnCompleted([done] {
            auto source = done;
            source.TrySetResult();
        });
    };
    using Subscription = decltype(op.OnCompleted(std::function<void()>{}));
    if constexpr (std::is_void_v<Subscription>) {
        subscribe();
        co_await finished;
    } else {
        [[maybe_unused]] auto subscription = subscribe();
        co_await finished;
    }
}

template <AsyncOperation Op>
Task<void> Until(std::shared_ptr<Op> op) {
    if (!op) throw std::invalid_argument("Until needs an operation");
    co_await Until(*op);
}

}  // namespace tasks
