/*
 * Wraps a callback as a process that completes in the same call that executes it; an empty
 * callback is skipped and the process still completes.
 */
#pragma once

#include "core/processes/Process.h"

#include <functional>

namespace vornhald::processes {

// Runs a callback and completes.
class ActionProcess : public Process {
public:
    explicit ActionProcess(std::function<void()> action);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;

private:
    std::function<void()> _action;
};

}  // namespace vornhald::processes
