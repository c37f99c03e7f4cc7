#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/detail/TaskState.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tasks {

namespace detail {

Task<std::size_t> WhenAnyOf(std::vector<std::shared_ptr<TaskStateBase>> states);

}  // namespace detail

// Completes with the index of the first task to settle (the lowest index among those already
// settled at the call). When that task faulted or was canceled, WhenAny ends the same way; the
// other tasks keep running. An empty list throws std::invalid_argument.
template <typename T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(detail::TaskAccess::StateOf(task));
    return detail::WhenAnyOf(std::move(states));
}

template <typename... T>
requires(sizeof...(T) > 0) Task<std::size_t> WhenAny(const Task<T>&... tasks) {
    return detail::WhenAnyOf({detail::TaskAccess::StateOf(tasks)...});
}

}  // namespace tasks
