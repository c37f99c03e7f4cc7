#pragma once

namespace tasks {

// Where a task stands. Every task starts Pending and settles exactly once.
enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

}  // namespace tasks
