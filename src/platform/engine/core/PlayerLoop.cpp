#include "platform/engine/core/PlayerLoop.h"

#include "platform/engine/core/Log.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Each hook has a place of its own that outlives the growth of its phase's list, so that a hook
// may add hooks while it runs.
struct Hook {
    PlayerLoop::Handle handle;
    std::function<void()> run;
    bool removed = false;
};

// A phase's hooks in registration order. A hook removed while a pass runs is marked and leaves
// the list when no pass runs any more, so that a running hook is never destroyed under itself.
struct Phase {
    std::vector<std::unique_ptr<Hook>> hooks;
    bool hasRemoved = false;
};

struct LoopState {
    std::array<Phase, 5> phases;
    PlayerLoop::Handle nextHandle = 1;
    int passDepth = 0;
};

// Rounds of Clear before it gives up on hooks that keep adding hooks as they go.
constexpr int kMaxClearRounds = 16;

LoopState& State() {
    static LoopState state;
    return state;
}

Phase& PhaseOf(LoopPhase phase) { return State().phases[static_cast<size_t>(phase)]; }

void DropRemoved(Phase& phase) {
    if (!phase.hasRemoved) return;
    std::erase_if(phase.hooks, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
    phase.hasRemoved = false;
}

// Counts a running pass, exceptions included.
class PassScope {
public:
    PassScope() { ++State().passDepth; }
    ~PassScope() { --State().passDepth; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

}  // namespace

PlayerLoop::Handle PlayerLoop::Add(LoopPhase phase, std::function<void()> hook) {
    const Handle handle = State().nextHandle++;
    PhaseOf(phase).hooks.push_back(std::make_unique<Hook>(Hook{handle, std::move(hook)}));
    return handle;
}

void PlayerLoop::Remove(Handle handle) {
    auto& state = State();
    for (auto& phase : state.phases) {
        for (auto& hook : phase.hooks) {
            if (hook->handle != handle || hook->removed) continue;
            hook->removed = true;
            phase.hasRemoved = true;
        }
        if (state.passDepth == 0) DropRemoved(phase);
    }
}

void PlayerLoop::Run(LoopPhase phase) {
    Phase& hooks = PhaseOf(phase);
    {
        PassScope scope;
        // Hooks added during the pass stand behind `count` and wait for the next one.
        const std::size_t count = hooks.hooks.size();
        for (std::size_t i = 0; i < count; ++i) {
            Hook& hook = *hooks.hooks[i];
            if (hook.removed || !hook.run) continue;
            try {
                hook.run();
            } catch (...) {
                Log::Exception(std::current_exception(), "PlayerLoop");
            }
        }
    }
    if (State().passDepth == 0) {
        for (auto& each : State().phases) DropRemoved(each);
    }
}

void PlayerLoop::Clear() {
    auto& state = State();
    if (state.passDepth > 0) {
        // Called from a hook: the running one stays until its pass ends.
        for (auto& phase : state.phases) {
            for (auto& hook : phase.hooks) hook->removed = true;
            phase.hasRemoved = !phase.hooks.empty();
        }
        return;
    }
    // A hook that goes ends what lives in it (frame waits, transfers, tweens), and that end may
    // add hooks: the hooks leave the lists before they are destroyed, and those added meanwhile
    // go in the next round.
    for (int round = 0; round < kMaxClearRounds; ++round) {
        std::vector<std::unique_ptr<Hook>> dropped;
        for (auto& phase : state.phases) {
            for (auto& hook : phase.hooks) dropped.push_back(std::move(hook));
            phase.hooks.clear();
            phase.hasRemoved = false;
        }
        if (dropped.empty()) return;
        dropped.clear();
    }
}

}  // namespace engine
