#pragma once

#include "core/processes/Process.h"

namespace vornhald::processes {

// Completes as soon as it is executed.
class EmptyProcess : public Process {
protected:
    void PerformExecute() override { SetComplete(); }
    void PerformCleanup() override {}
};

}  // namespace vornhald::processes
