#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace tasks::detail {

// Shared by a CancellationTokenSource and its tokens. Main thread only.
class CancellationState {
public:
    using Id = std::uint64_t;

    bool IsCanceled() const { return canceled_; }

    // Keeps the callback until Cancel, or runs it at once (returning 0) when already canceled.
    Id Add(std::function<void()> callback);
    void Remove(Id id);

    // Runs the callbacks in registration order, each once; one removed meanwhile is skipped.
    // Every callback runs even when one throws; the first exception is rethrown afterwards.
    void Cancel();

private:
    bool canceled_ = false;
    Id nextId_ = 1;
    std::map<Id, std::function<void()>> callbacks_;
};

}  // namespace tasks::detail
