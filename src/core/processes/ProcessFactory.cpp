#include "core/processes/ProcessFactory.h"

#include "core/processes/ActionProcess.h"
#include "core/processes/AsyncActionProcess.h"
#include "core/processes/EmptyProcess.h"
#include "core/processes/EngineAsyncOperation.h"
#include "core/processes/SequenceProcess.h"
#include "core/processes/TweenSequence.h"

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

std::shared_ptr<Process> ProcessFactory::FromAsyncOperation(
    std::function<std::shared_ptr<engine::AsyncOperation>()> operationCreationMethod) {
    return FromAsyncOperation(
        [create = std::move(operationCreationMethod)]() -> std::shared_ptr<IAsyncOperation> {
            auto operation = create ? create() : nullptr;
            if (!operation) return nullptr;
            return std::make_shared<EngineAsyncOperation>(std::move(operation));
        });
}

std::shared_ptr<Process> ProcessFactory::FromSequence(std::shared_ptr<ISequence> sequence) {
    return std::make_shared<SequenceProcess>(std::move(sequence));
}

std::shared_ptr<Process> ProcessFactory::FromSequence(std::shared_ptr<tween::Sequence> sequence) {
    if (!sequence) return FromSequence(std::shared_ptr<ISequence>());
    return FromSequence(std::make_shared<TweenSequence>(std::move(sequence)));
}

}  // namespace vornhald::processes
