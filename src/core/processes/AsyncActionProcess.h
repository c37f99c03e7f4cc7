#pragma once

#include "core/processes/Process.h"

#include <functional>

namespace vornhald::processes {

// Hands a done callback to an action; completes when the action (or whoever it passed the
// callback to) calls it. Calls after the first, or after an abort, change nothing.
class AsyncActionProcess : public Process {
public:
    using AsyncAction = std::function<void(std::function<void()> done)>;

    explicit AsyncActionProcess(AsyncAction asyncAction);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;

private:
    AsyncAction _asyncAction;
};

}  // namespace vornhald::processes
