#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskStatus.h"
#include "platform/tasks/detail/SettleAwaiter.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tasks {

namespace detail {

template <typename T>
void RethrowIf(const Task<T>& task, TaskStatus status) {
    if (task.Status() == status) task.GetResult();
}

}  // namespace detail

// Completes once every task has settled, with the results in argument order. Failures are
// reported only after all have settled: the exception of the first faulted task in argument
// order, otherwise a cancellation when any was canceled. Further failures stay with their own
// tasks (and are logged as unobserved if nobody reads them). An empty list completes at once.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const auto& task : tasks) co_await detail::Settled(task);
    for (const auto& task : tasks) detail::RethrowIf(task, TaskStatus::Faulted);
    for (const auto& task : tasks) detail::RethrowIf(task, TaskStatus::Canceled);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(task.GetResult());
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename... T>
requires(sizeof...(T) > 0 &&
         (!std::is_void_v<T> && ...)) Task<std::tuple<T...>> WhenAll(Task<T>... tasks) {
    (co_await detail::Settled(tasks), ...);
    (detail::RethrowIf(tasks, TaskStatus::Faulted), ...);
    (detail::RethrowIf(tasks, TaskStatus::Canceled), ...);
    co_return std::tuple<T...>(tasks.GetResult()...);
}

template <typename... T>
requires(sizeof...(T) > 0 && (std::is_void_v<T> && ...)) Task<void> WhenAll(Task<T>... tasks) {
    return WhenAll(std::vector<Task<void>>{std::move(tasks)...});
}

}  // namespace tasks
