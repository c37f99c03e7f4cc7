#pragma once

#include "platform/tasks/TaskStatus.h"
#include "platform/tasks/detail/TaskState.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tasks {

template <typename T>
class Task;

namespace detail {

// Base of our promise types: marks frames whose lifetime a waiting continuation may own.
struct PromiseTag {};

template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return state_->IsCompleted(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        // Held in a local: when the task was abandoned, the frame and this awaiter with it are
        // destroyed inside AddContinuation.
        auto state = state_;
        state->AddContinuation(Continuation(frame, std::is_base_of_v<PromiseTag, Promise>));
    }

    T await_resume() { return state_->Result(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <typename Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept { Promise::Finish(frame); }
    void await_resume() const noexcept {}
};

template <typename T>
class PromiseBase : public PromiseTag {
public:
    Task<T> get_return_object() { return Task<T>(producer_.State()); }
    // Tasks start at once, as the caller expects of an asynchronous call.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

protected:
    Producer<T> producer_;
    std::exception_ptr error_;
};

// The frame is destroyed before the task settles: nothing the coroutine held (parameters,
// promise) outlives its last step or is still alive when the awaiters continue.
template <typename T>
class Promise final : public PromiseBase<T> {
public:
    FinalAwaiter<Promise> final_suspend() const noexcept { return {}; }
    void return_value(T value) { this->producer_.State()->StoreResult(std::move(value)); }

    static void Finish(std::coroutine_handle<Promise> frame) noexcept {
        auto& promise = frame.promise();
        Producer<T> producer = std::move(promise.producer_);
        std::exception_ptr error = std::move(promise.error_);
        frame.destroy();
        auto& state = *producer.State();
        if (error) {
            state.TrySetException(std::move(error));
            return;
        }
        state.TrySetStoredResult();
    }
};

template <>
class Promise<void> final : public PromiseBase<void> {
public:
    FinalAwaiter<Promise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    static void Finish(std::coroutine_handle<Promise> frame) noexcept {
        auto& promise = frame.promise();
        Producer<void> producer = std::move(promise.producer_);
        std::exception_ptr error = std::move(promise.error_);
        frame.destroy();
        auto& state = *producer.State();
        if (error) {
            state.TrySetException(std::move(error));
            return;
        }
        state.TrySetResult();
    }
};

struct TaskAccess;

}  // namespace detail

// An awaitable unit of work on the frame loop. A coroutine returning Task<T> starts at once and
// runs until its first real suspension; awaiting a finished task continues synchronously, and a
// suspended awaiter resumes on the main thread when the task settles. Results, exceptions and
// cancellation (OperationCanceledException) flow to every awaiter.
//
// A Task is a handle to shared state: copies and any number of awaiters see the same outcome
// (each awaiter receives its own copy of the result). A default-constructed or moved-from
// task is empty: every member but IsValid throws std::logic_error. Main thread only.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return Checked().IsCompleted(); }
    TaskStatus Status() const { return Checked().Status(); }

    // The result of a finished task; rethrows its exception or its cancellation.
    T GetResult() const { return Checked().Result(); }

    // Fire and forget: nobody awaits the task, so a failure is logged as an engine exception
    // when it happens (a cancellation is not).
    void Forget() const { detail::ReportFailureWhenSettled(CheckedState()); }

    detail::TaskAwaiter<T> operator co_await() const {
        return detail::TaskAwaiter<T>(CheckedState());
    }

private:
    friend struct detail::TaskAccess;

    const std::shared_ptr<detail::TaskState<T>>& CheckedState() const {
        if (!state_) throw std::logic_error("Empty task (default-constructed or moved from)");
        return state_;
    }
    detail::TaskState<T>& Checked() const { return *CheckedState(); }

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

struct TaskAccess {
    template <typename T>
    static const std::shared_ptr<TaskState<T>>& StateOf(const Task<T>& task) {
        return task.CheckedState();
    }
};

// Tasks that are settled from the start, for waits that have nothing to wait for.
Task<void> CompletedTask();
Task<void> CanceledTask();

}  // namespace detail

}  // namespace tasks
