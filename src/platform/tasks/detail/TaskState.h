#pragma once

#include "platform/tasks/TaskStatus.h"
#include "platform/tasks/detail/Continuation.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tasks::detail {

// The shared outcome of one task. Its producer (a task coroutine, a completion source, a frame
// wait) settles it once; handles and awaiters read it. Main thread only.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // Reports a failure that nobody read, so that it is never lost silently.
    ~TaskStateBase();

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return error_; }

    // Runs the continuation at once when the task has settled, and drops it at once when the
    // task was abandoned; otherwise keeps it until the task settles.
    void AddContinuation(Continuation continuation);

    // An OperationCanceledException settles the task as canceled, any other error as faulted.
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    // The producer went away without settling: nothing can finish this task any more, so what
    // waits on it is released (waiting frames destroyed) instead of held forever. The task
    // itself stays Pending.
    void Abandon();

    // A failure that somebody has read is not reported again when the state goes away.
    void MarkObserved() { observed_ = true; }

    // Marks the outcome observed; rethrows a failure or the cancellation; a pending task is a
    // usage error (std::logic_error).
    void RethrowIfFailed();

protected:
    void Settle(TaskStatus status);

private:
    TaskStatus status_ = TaskStatus::Pending;
    bool abandoned_ = false;
    bool observed_ = false;
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    template <typename U>
    bool TrySetResult(U&& value) {
        if (IsCompleted()) return false;
        value_.emplace(std::forward<U>(value));
        Settle(TaskStatus::Succeeded);
        return true;
    }

    // For a task coroutine: the value is stored at co_return, and the task settles only once
    // the frame is gone.
    template <typename U>
    void StoreResult(U&& value) {
        if (!IsCompleted()) value_.emplace(std::forward<U>(value));
    }
    bool TrySetStoredResult() {
        if (IsCompleted() || !value_) return false;
        Settle(TaskStatus::Succeeded);
        return true;
    }

    // A copy, so that any number of awaiters can read the same result.
    T Result() {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        if (IsCompleted()) return false;
        Settle(TaskStatus::Succeeded);
        return true;
    }

    void Result() { RethrowIfFailed(); }
};

// Logs the task's failure once it settles (cancellation is not a failure); used by Forget.
void ReportFailureWhenSettled(const std::shared_ptr<TaskStateBase>& state);

// The one party that may settle a state. Dropping it unsettled abandons the state, which is how
// frames waiting on a task that can no longer finish get released.
template <typename T>
class Producer {
public:
    Producer() : state_(std::make_shared<TaskState<T>>()) {}
    Producer(Producer&& other) noexcept = default;
    Producer& operator=(Producer&& other) noexcept {
        if (this == &other) return *this;
        Drop();
        state_ = std::move(other.state_);
        return *this;
    }
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() { Drop(); }

    const std::shared_ptr<TaskState<T>>& State() const { return state_; }

private:
    void Drop() {
        auto state = std::move(state_);
        if (state && !state->IsCompleted()) state->Abandon();
    }

    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace tasks::detail
