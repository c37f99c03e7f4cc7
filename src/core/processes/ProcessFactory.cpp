#include "core/processes/ProcessFactory.h"

#include "core/processes/ActionProcess.h"
#include "core/processes/AsyncActionProcess.h"
#include "core/processes/EmptyProcess.h"
#include "core/processes/SequenceProcess.h"

namespace vornhald::processes {

std::shared_ptr<Process> ProcessFactory::CreateEmpty() { return std::make_shared<EmptyProcess>(); }

std::shared_ptr<Process> ProcessFactory::CreateLazy(
    LazyProcess::CreationMethod innerProcessCreationMethod) {
    return std::make_shared<LazyProcess>(std::move(innerProcessCreationMethod));
}

std::shared_ptr<Process> ProcessFactory::FromSyncAction(Action action) {
    return std::make_shared<ActionProcess>(std::move(action));
}

std::shared_ptr<Process> ProcessFactory::FromAsyncAction(AsyncAction asyncAction) {
    return std::make_shared<AsyncActionProcess>(std::move(asyncAction));
}

std::shared_ptr<Process> ProcessFactory::FromRoutine(
    RoutineProcess::CreationMethod routineCreationMethod) {
    return std::make_shared<RoutineProcess>(std::move(routineCreationMethod));
}

std::shared_ptr<Process> ProcessFactory::FromAsyncOperation(
    AsyncOperationProcess::CreationMethod asyncOperationCreationMethod) {
    return std::make_shared<AsyncOperationProcess>(std::move(asyncOperationCreationMethod));
}

std::shared_ptr<Process> ProcessFactory::FromSequence(std::shared_ptr<ISequence> sequence) {
    return std::make_shared<SequenceProcess>(std::move(sequence));
}

}  // namespace vornhald::processes
