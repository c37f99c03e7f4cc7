#include "core/processes/AsyncActionProcess.h"

namespace vornhald::processes {

AsyncActionProcess::AsyncActionProcess(AsyncAction asyncAction)
    : _asyncAction(std::move(asyncAction)) {}

void AsyncActionProcess::PerformExecute() {
    // Hold the action for the call: it may complete this process, whose cleanup drops it.
    const auto action = _asyncAction;
    if (action) action(CompletionCallback());
}

void AsyncActionProcess::PerformCleanup() { _asyncAction = nullptr; }

}  // namespace vornhald::processes
