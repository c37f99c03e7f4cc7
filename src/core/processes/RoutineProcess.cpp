#include "core/processes/RoutineProcess.h"

#include "core/juggler/Juggler.h"

namespace vornhald::processes {
namespace {

// Waits for the produced routine as a nested one, then reports completion. Both arrive as
// parameters, which live in the coroutine frame.
engine::Routine RunToCompletion(RoutineProcess::CreationMethod create,
                                std::function<void()> complete) {
    co_yield create();
    complete();
}

}  // namespace

RoutineProcess::RoutineProcess(CreationMethod routineCreationMethod)
    : routineCreationMethod_(std::move(routineCreationMethod)) {}

void RoutineProcess::PerformExecute() {
    handle_ = Juggler::StartRoutine(RunToCompletion(routineCreationMethod_, CompletionCallback()));
}

void RoutineProcess::PerformCleanup() {
    handle_ = {};
    routineCreationMethod_ = nullptr;
}

void RoutineProcess::PerformProgressionAbort() { Juggler::StopRoutine(handle_); }

}  // namespace vornhald::processes
