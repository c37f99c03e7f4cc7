/*
 * Gives read access to a shared cancellation state and registers callbacks on it. A null state is
 * valid and means the token never cancels.
 */
#include "platform/tasks/CancellationToken.h"

#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/detail/CancellationState.h"

#include <utility>

namespace tasks {

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : state_(std::move(state)) {}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException{};
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    const auto id = state_->Add(std::move(callback));
    // Id 0 is the registration's mark for nothing to remove, so an empty one is returned.
    if (id == 0) return {};
    return CancellationRegistration(state_, id);
}

}  // namespace tasks
