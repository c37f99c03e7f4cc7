#include "platform/engine/core/AsyncOperation.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerLoop.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Work for the next frame. The hook is registered lazily and re-registered after an engine
// restart: PlayerLoop::Clear drops the hook, and with it the token whose end we notice here.
struct NextFrameQueue {
    std::vector<std::function<void()>> pending;
    bool hooked = false;
};

NextFrameQueue& Queue() {
    static NextFrameQueue queue;
    return queue;
}

struct HookToken {
    HookToken() = default;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    // The engine that the pending work belongs to has ended: that work is dropped with it.
    ~HookToken() {
        Queue().hooked = false;
        std::vector<std::function<void()>> dropped = std::exchange(Queue().pending, {});
    }
};

// Operations that were given a listener before they finished, for AbandonAll. Weak: one that
// nobody holds is gone already, listeners and all.
struct WaitingOperations {
    std::vector<std::weak_ptr<AsyncOperation>> operations;
    // Size after the last sweep of the gone ones: the next sweep comes when it has doubled.
    std::size_t swept = 0;
};

WaitingOperations& Waiting() {
    static WaitingOperations waiting;
    return waiting;
}

void AddWaiting(std::weak_ptr<AsyncOperation> operation) {
    WaitingOperations& waiting = Waiting();
    if (waiting.operations.size() >= 2 * waiting.swept + 64) {
        std::erase_if(waiting.operations, [](const auto& each) { return each.expired(); });
        waiting.swept = waiting.operations.size();
    }
    waiting.operations.push_back(std::move(operation));
}

void RunPending() {
    std::vector<std::function<void()>> batch = std::exchange(Queue().pending, {});
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Exception(error, "AsyncOperation");
        } catch (...) {
            Log::Exception(std::current_exception(), "AsyncOperation");
        }
    }
}

void EnsureHooked() {
    NextFrameQueue& queue = Queue();
    if (queue.hooked) return;
    queue.hooked = true;
    auto token = std::make_shared<HookToken>();
    PlayerLoop::Add(LoopPhase::PreUpdate, [token] { RunPending(); });
}

}  // namespace

AsyncOperation::~AsyncOperation() = default;

AsyncOperation::ListenerId AsyncOperation::OnCompleted(std::function<void()> listener) {
    if (!listener) return 0;
    if (done_) {
        listener();
        return 0;
    }
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    if (listeners_.size() == 1) {
        std::weak_ptr<AsyncOperation> self = weak_from_this();
        if (!self.expired()) AddWaiting(std::move(self));
    }
    return id;
}

void AsyncOperation::RemoveCompletedListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& each) { return each.id == id; });
}

void AsyncOperation::SetProgress(float progress) { progress_ = std::clamp(progress, 0.0f, 1.0f); }

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // A listener may drop the last outside reference to this operation.
    std::shared_ptr<AsyncOperation> keep = weak_from_this().lock();
    // Listeners removed by an earlier listener must not run, so look each one up afresh.
    while (!listeners_.empty()) {
        Listener next = std::move(listeners_.front());
        listeners_.erase(listeners_.begin());
        try {
            next.call();
        } catch (const std::exception& error) {
            Log::Exception(error, "AsyncOperation completion");
        } catch (...) {
            Log::Exception(std::current_exception(), "AsyncOperation completion");
        }
    }
}

void AsyncOperation::AbandonAll() {
    const std::vector<std::weak_ptr<AsyncOperation>> waiting =
        std::exchange(Waiting().operations, {});
    Waiting().swept = 0;
    for (const std::weak_ptr<AsyncOperation>& each : waiting) {
        const std::shared_ptr<AsyncOperation> operation = each.lock();
        if (!operation || operation->done_) continue;
        // Destroyed here, while `operation` still holds the operation they may hold.
        const std::vector<Listener> dropped = std::exchange(operation->listeners_, {});
    }
}

void AsyncOperation::RunNextFrame(std::function<void()> work) {
    if (!work) return;
    EnsureHooked();
    Queue().pending.push_back(std::move(work));
}

}  // namespace engine
