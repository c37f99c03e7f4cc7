#pragma once

#include "core/processes/Process.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"

#include <functional>

namespace vornhald::processes {

// Runs a frame-stepped routine on the frame-loop hub and completes when it has finished. It
// never completes inside Execute: a routine that ends in its first step still completes at the
// next frame. Before the hub is started, Execute fails with "Juggler is not started yet!"; once
// the hub is destroyed it starts nothing and stays in progress.
class RoutineProcess : public Process {
public:
    using CreationMethod = std::function<engine::Routine()>;

    explicit RoutineProcess(CreationMethod routineCreationMethod);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;

private:
    CreationMethod routineCreationMethod_;
    engine::RoutineHandle handle_;
};

}  // namespace vornhald::processes
