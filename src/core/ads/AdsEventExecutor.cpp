/*
 * Collects actions under a lock and runs them from Update in the order they were queued.
 */
#include "core/ads/AdsEventExecutor.h"

#include "platform/engine/core/ComponentRegistry.h"

#include <utility>

namespace vornhald::ads {

void AdsEventExecutor::RegisterComponent() {
    engine::ComponentRegistry::Register<AdsEventExecutor>("AdsEventExecutor");
}

void AdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    const std::lock_guard guard(_lock);
    _queue.push_back(std::move(action));
    _hasQueued = true;
}

void AdsEventExecutor::Update() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard guard(_lock);
        if (!_hasQueued) return;
        // Swapped out so that the actions run unlocked: one that calls ExecuteInUpdate does not
        // deadlock, and its new action waits for the next Update.
        actions.swap(_queue);
        _hasQueued = false;
    }
    for (auto& action : actions) {
        if (action) action();
    }
}

}  // namespace vornhald::ads
