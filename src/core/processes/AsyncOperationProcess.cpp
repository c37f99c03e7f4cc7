/*
 * Turns an engine operation into a process: executing it creates the operation, then either
 * completes at once or waits on a subscription, and progress is read from the operation.
 */
#include "core/processes/AsyncOperationProcess.h"

namespace vornhald::processes {

AsyncOperationProcess::AsyncOperationProcess(CreationMethod asyncOperationCreationMethod)
    : _asyncOperationCreationMethod(std::move(asyncOperationCreationMethod)) {}

void AsyncOperationProcess::PerformExecute() {
    _asyncOperation = _asyncOperationCreationMethod ? _asyncOperationCreationMethod() : nullptr;
    if (!_asyncOperation) return;
    if (_asyncOperation->IsDone()) {
        SetComplete();
        return;
    }
    _completed = _asyncOperation->SubscribeCompleted(CompletionCallback());
}

void AsyncOperationProcess::PerformCleanup() {
    // Ends the subscription but keeps the operation, which callers can still read afterwards.
    _completed.Dispose();
    _asyncOperationCreationMethod = nullptr;
}

float AsyncOperationProcess::PerformGetInProgressRatio() {
    return _asyncOperation ? _asyncOperation->Progress() : 0.0f;
}

}  // namespace vornhald::processes
