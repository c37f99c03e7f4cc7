#include "core/processes/ActionProcess.h"

namespace vornhald::processes {

ActionProcess::ActionProcess(std::function<void()> action) : _action(std::move(action)) {}

void ActionProcess::PerformExecute() {
    // A copy: the action may kill this process, whose cleanup drops the stored one.
    const auto action = _action;
    if (action) action();
    SetComplete();
}

void ActionProcess::PerformCleanup() { _action = nullptr; }

}  // namespace vornhald::processes
