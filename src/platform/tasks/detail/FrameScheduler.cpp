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
    SchedulerState() = default;
    SchedulerState(const SchedulerState&) = delete;
    SchedulerState& operator=(const SchedulerState&) = delete;
    ~SchedulerState();

    std::vector<Wait> waits;
    // Shared with the hook's closure: it expires once the player loop has dropped the hook.
    std::weak_ptr<void> hookAlive;
};

// Set once the class-wide state is gone (the process's exit): a hook dropped after that finds
// nothing to end.
bool stateGone = false;

SchedulerState::~SchedulerState() { stateGone = true; }

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// Lives in the hook's closure. The player loop dropping the hook (the engine ended) ends the
// waits of that engine: they never resume, and the coroutines awaiting them are destroyed here,
// while what they hold still stands. Waits queued while those frames go belong to a new hook,
// which the loop drops in turn.
struct HookToken {
    HookToken() = default;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() {
        if (stateGone) return;
        std::vector<Wait> dropped = std::move(State().waits);
        State().waits.clear();
    }
};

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
    auto token = std::make_shared<HookToken>();
    state.hookAlive = token;
    engine::PlayerLoop::Add(engine::LoopPhase::Update, [token] {
        (void)token;
        RunPass();
    });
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
