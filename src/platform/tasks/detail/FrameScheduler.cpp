#include "platform/tasks/detail/FrameScheduler.h"

#include "platform/engine/core/PlayerLoop.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tasks::detail {
namespace {

struct Wait {
    std::function<bool()> ready;
    Producer<void> producer;
    CancellationRegistration registration;
};

struct SchedulerState {
    std::vector<Wait> waits;
    // Shared with the hook's closure: it expires once the player loop has dropped the hook.
    std::weak_ptr<void> hookAlive;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// True once the wait is over (settled here, or canceled meanwhile).
bool Step(Wait& wait) {
    auto& task = *wait.producer.State();
    if (task.IsCompleted()) return true;
    try {
        if (!wait.ready()) return false;
    } catch (...) {
        task.TrySetException(std::current_exception());
        return true;
    }
    task.TrySetResult();
    return true;
}

void RunPass() {
    auto& state = State();
    // Continuations run inside Step and may queue waits: those land in state.waits and wait for
    // the next pass.
    std::vector<Wait> current = std::move(state.waits);
    state.waits.clear();
    std::vector<Wait> kept;
    for (auto& wait : current) {
        if (!Step(wait)) kept.push_back(std::move(wait));
    }
    kept.insert(kept.end(), std::make_move_iterator(state.waits.begin()),
                std::make_move_iterator(state.waits.end()));
    state.waits = std::move(kept);
}

void EnsureHook() {
    auto& state = State();
    if (!state.hookAlive.expired()) return;
    // Waits of a loop that was cleared belong to an engine that is gone.
    std::vector<Wait> stale = std::move(state.waits);
    state.waits.clear();
    auto alive = std::make_shared<int>(0);
    state.hookAlive = alive;
    engine::PlayerLoop::Add(engine::LoopPhase::Update, [alive] {
        (void)alive;
        RunPass();
    });
    // `stale` goes last, with the new hook in place: destroying its frames may queue waits.
}

}  // namespace

Task<void> FrameScheduler::Schedule(std::function<bool()> ready, const CancellationToken& token) {
    if (token.IsCancellationRequested()) return CanceledTask();
    EnsureHook();
    Wait wait{std::move(ready), Producer<void>{}, {}};
    Task<void> task(wait.producer.State());
    std::weak_ptr<TaskState<void>> weak = wait.producer.State();
    wait.registration = token.Register([weak] {
        if (auto canceled = weak.lock()) canceled->TrySetCanceled();
    });
    State().waits.push_back(std::move(wait));
    return task;
}

}  // namespace tasks::detail
