/*
 * Ties a callback's removal to the lifetime of a move-only handle. The state is held weakly, so a
 * registration doesn't keep it alive, and id 0 means there is nothing to remove.
 */
#include "platform/tasks/CancellationRegistration.h"

#include "platform/tasks/detail/CancellationState.h"

#include <utility>

namespace tasks {

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state,
                                                   std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    if (this == &other) return *this;
    // Overwriting the fields without this would leave the old callback registered with no handle
    // to remove it.
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
    return *this;
}

CancellationRegistration::~CancellationRegistration() { Dispose(); }

void CancellationRegistration::Dispose() {
    // Both fields are cleared before Remove, so a repeated or nested Dispose does nothing.
    const auto id = std::exchange(id_, 0);
    auto state = std::exchange(state_, {}).lock();
    if (state && id != 0) state->Remove(id);
}

}  // namespace tasks
