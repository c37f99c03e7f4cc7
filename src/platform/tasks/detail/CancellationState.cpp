#include "platform/tasks/detail/CancellationState.h"

#include <exception>
#include <utility>

namespace tasks::detail {

CancellationState::Id CancellationState::Add(std::function<void()> callback) {
    if (canceled_) {
        callback();
        return 0;
    }
    const Id id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void CancellationState::Remove(Id id) { callbacks_.erase(id); }

void CancellationState::Cancel() {
    if (canceled_) return;
    canceled_ = true;
    std::exception_ptr first;
    // One at a time, so that a callback may remove (or add) registrations while others wait.
    while (!callbacks_.empty()) {
        auto node = callbacks_.extract(callbacks_.begin());
        try {
            node.mapped()();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace tasks::detail
