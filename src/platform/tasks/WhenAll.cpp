/*
 * Waits for the tasks in list order, then passes on a failure; for Canceled followed by Faulted,
 * the fault is thrown.
 */
#include "platform/tasks/WhenAll.h"

namespace tasks {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (const auto& task : tasks) co_await detail::Settled(task);
    for (const auto& task : tasks) detail::RethrowIf(task, TaskStatus::Faulted);
    for (const auto& task : tasks) detail::RethrowIf(task, TaskStatus::Canceled);
}

}  // namespace tasks
