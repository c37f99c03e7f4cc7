#include "platform/tasks/detail/TaskState.h"

#include "platform/engine/core/Log.h"
#include "platform/tasks/OperationCanceledException.h"

#include <stdexcept>

namespace tasks::detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskStateBase::~TaskStateBase() {
    if (status_ == TaskStatus::Faulted && !observed_) {
        engine::Log::Exception(error_, "unobserved task exception");
    }
}

void TaskStateBase::AddContinuation(Continuation continuation) {
    if (IsCompleted()) {
        continuation.Run();
        return;
    }
    // Dropping it here destroys a waiting frame: it could never be resumed.
    if (abandoned_) return;
    continuations_.push_back(std::move(continuation));
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (IsCompleted() || !error) return false;
    error_ = std::move(error);
    Settle(IsCancellation(error_) ? TaskStatus::Canceled : TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    return TrySetException(std::make_exception_ptr(OperationCanceledException{}));
}

void TaskStateBase::Abandon() {
    if (IsCompleted()) return;
    abandoned_ = true;
    // Moved out first: destroying the frames may reach back into this state.
    auto dropped = std::move(continuations_);
    continuations_.clear();
}

void TaskStateBase::RethrowIfFailed() {
    observed_ = true;
    switch (status_) {
        case TaskStatus::Pending: throw std::logic_error("The task has not finished yet");
        case TaskStatus::Faulted:
        case TaskStatus::Canceled: std::rethrow_exception(error_);
        case TaskStatus::Succeeded: return;
    }
}

void TaskStateBase::Settle(TaskStatus status) {
    status_ = status;
    // Continuations may add continuations or drop the last handle to this state: run a moved
    // out list and touch no member afterwards.
    auto pending = std::move(continuations_);
    continuations_.clear();
    for (auto& continuation : pending) continuation.Run();
}

void ReportFailureWhenSettled(const std::shared_ptr<TaskStateBase>& state) {
    state->MarkObserved();
    std::weak_ptr<TaskStateBase> weak = state;
    state->AddContinuation(Continuation([weak] {
        auto settled = weak.lock();
        if (!settled || settled->Status() != TaskStatus::Faulted) return;
        engine::Log::Exception(settled->Error(), "Task.Forget");
    }));
}

}  // namespace tasks::detail
