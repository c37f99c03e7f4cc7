#include "core/processes/LazyProcess.h"

#include <stdexcept>

namespace vornhald::processes {

LazyProcess::LazyProcess(CreationMethod innerProcessCreationMethod)
    : _innerProcessCreationMethod(std::move(innerProcessCreationMethod)) {}

void LazyProcess::PerformExecute() {
    auto create = std::move(_innerProcessCreationMethod);
    _innerProcessCreationMethod = nullptr;
    _innerProcess = create ? create() : nullptr;
    if (!_innerProcess) {
        // Nothing would ever complete it: it ends aborted and the caller hears why.
        KillIfIncomplete();
        throw std::runtime_error("LazyProcess: the creation method returned no process");
    }
    // Held for the call: completing this process clears the member.
    const auto inner = _innerProcess;
    inner->skipExecutionCallbackIfCompletedInstantly = true;
    inner->Execute(CompletionCallback());
    if (inner->CurrentState() == State::Complete) SetComplete();
}

void LazyProcess::PerformCleanup() {
    _innerProcessCreationMethod = nullptr;
    _innerProcess = nullptr;
}

void LazyProcess::PerformProgressionAbort() {
    if (_innerProcess) _innerProcess->KillIfIncomplete();
}

float LazyProcess::PerformGetInProgressRatio() {
    return _innerProcess ? _innerProcess->GetProgress() : 0.0f;
}

std::vector<std::string> LazyProcess::EnumerateDebugInfoExtraTextLines() const {
    if (!_innerProcess) return {};
    return _innerProcess->EnumerateDebugInfoTextLines();
}

}  // namespace vornhald::processes
