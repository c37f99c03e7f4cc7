#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An engine operation that finishes by itself on the main thread: a web request, a bundle or
// asset load. Held through std::shared_ptr.
//
// Completion listeners run once, in the order they were added, when the operation finishes; a
// listener added after that runs at once, inside OnCompleted. A listener may add or remove
// listeners while it runs. An exception from a listener is logged and the others still run.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using ListenerId = std::uint64_t;

    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    // 0 to 1; 1 once done.
    virtual float progress() const { return done_ ? 1.0f : progress_; }

    // Returns an id for RemoveCompletedListener; 0 when the listener ran at once or is empty.
    ListenerId OnCompleted(std::function<void()> listener);
    // Forgets a listener that has not run yet; unknown ids do nothing.
    void RemoveCompletedListener(ListenerId id);

    // Runs `work` on the main thread in the next frame's PreUpdate step: the engine's own
    // asynchronous loads finish there, never inside the call that started them. Work still
    // waiting when the engine ends is dropped.
    static void RunNextFrame(std::function<void()> work);

    // Called by the engine when it ends: an operation still waiting then never finishes, so its
    // listeners are let go. A listener often holds its own operation (or what holds it), and
    // would otherwise keep both alive for good.
    static void AbandonAll();

protected:
    AsyncOperation() = default;

    void SetProgress(float progress);
    // Marks the operation done and runs the listeners. Only the first call does anything.
    void Complete();

private:
    struct Listener {
        ListenerId id = 0;
        std::function<void()> call;
    };

    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
