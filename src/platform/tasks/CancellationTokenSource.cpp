#include "platform/tasks/CancellationTokenSource.h"

#include "platform/tasks/detail/CancellationState.h"

namespace tasks {

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(state_); }

bool CancellationTokenSource::IsCancellationRequested() const { return state_->IsCanceled(); }

void CancellationTokenSource::Cancel() const {
    // A local: a callback may destroy the object that holds this source.
    auto state = state_;
    state->Cancel();
}

}  // namespace tasks
