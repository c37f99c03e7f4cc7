/*
 * Builds tasks that are settled before they are returned, so awaiting one continues without
 * suspending.
 */
#include "platform/tasks/Task.h"

namespace tasks::detail {

Task<void> CompletedTask() {
    auto state = std::make_shared<TaskState<void>>();
    state->TrySetResult();
    return Task<void>(std::move(state));
}

Task<void> CanceledTask() {
    auto state = std::make_shared<TaskState<void>>();
    state->TrySetCanceled();
    return Task<void>(std::move(state));
}

}  // namespace tasks::detail
