#include "core/processes/SimpleAsyncProcessOld.h"

#include <stdexcept>

namespace vornhald::processes_old::async {

SimpleAsyncProcessOld::SimpleAsyncProcessOld(CallTarget callTarget)
    : callTarget_(std::move(callTarget)) {
    SetType(TYPE);
}

void SimpleAsyncProcessOld::Handle(std::function<void()> onDone) {
    if (!onDone) return;
    if (IsDone()) {
        onDone();
        return;
    }
    onDone_.push_back(std::move(onDone));
}

void SimpleAsyncProcessOld::PerformExecute() {
    if (!callTarget_) {
        throw std::runtime_error(Type() + " -> PerformExecute: Call target must be not null!");
    }
    // A copy: a target that finishes at once clears the process while it still runs.
    auto target = callTarget_;
    target([this, life = LifeToken()] {
        if (life.expired()) return;
        OnExecuteDone();
    });
}

void SimpleAsyncProcessOld::PerformClear() {
    callTarget_ = nullptr;
    onDone_.clear();
}

void SimpleAsyncProcessOld::NotifyCompleteHandlers() {
    auto handlers = std::move(onDone_);
    onDone_.clear();
    for (const auto& handler : handlers) handler();
}

void SimpleAsyncProcessOld::OnExecuteDone() {
    // A process completes once; a second done callback would notify nobody anyway.
    if (IsDone()) return;
    FinishExecution();
}

bool SimpleAsyncProcessOld::FinishExecution() {
    auto life = LifeToken();
    SetIsInProgress(false);
    SetIsDone(true);
    SetProgress(1.0f);
    if (life.expired()) return false;
    NotifyCompleteHandlers();
    if (life.expired()) return false;
    Clear();
    return true;
}

}  // namespace vornhald::processes_old::async
