#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/detail/TaskState.h"

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

namespace tasks::detail {

// Waits for a task to settle without reading (or rethrowing) its outcome; the combinators read
// the outcomes once everything they wait for has settled.
class SettleAwaiter {
public:
    explicit SettleAwaiter(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return state_->IsCompleted(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        auto state = state_;
        state->AddContinuation(Continuation(frame, std::is_base_of_v<PromiseTag, Promise>));
    }

    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskStateBase> state_;
};

template <typename T>
SettleAwaiter Settled(const Task<T>& task) {
    return SettleAwaiter(TaskAccess::StateOf(task));
}

}  // namespace tasks::detail
