/*
 * Keeps callbacks per frame phase and runs one phase at a time, in the order they were added.
 * Handles come from one counter for all phases, so Remove needs no phase. The methods share one
 * unlocked LoopState, made on first use.
 */
#include "platform/engine/PlayerLoop.h"

#include "platform/engine/Log.h"

#include <array>
#include <vector>

namespace engine {
namespace {

struct Hook {
    PlayerLoop::Handle handle;
    std::function<void()> run;
};

struct LoopState {
    // Indexed by the value of LoopPhase, which must lie in 0 to 4.
    std::array<std::vector<Hook>, 5> phases;
    PlayerLoop::Handle nextHandle = 1;
};

LoopState& State() {
    static LoopState state;
    return state;
}

std::vector<Hook>& HooksOf(LoopPhase phase) { return State().phases[static_cast<size_t>(phase)]; }

}  // namespace

PlayerLoop::Handle PlayerLoop::Add(LoopPhase phase, std::function<void()> hook) {
    const Handle handle = State().nextHandle++;
    HooksOf(phase).push_back({handle, std::move(hook)});
    return handle;
}

void PlayerLoop::Remove(Handle handle) {
    for (auto& hooks : State().phases) {
        std::erase_if(hooks, [handle](const Hook& hook) { return hook.handle == handle; });
    }
}

void PlayerLoop::Run(LoopPhase phase) {
    // Run over a snapshot of handles: hooks added during the pass wait for the next one, and a
    // hook removed during the pass is skipped.
    std::vector<Handle> handles;
    for (const auto& hook : HooksOf(phase)) handles.push_back(hook.handle);
    // With hooks 1, 2 and 3, if hook 1 removes 2 and adds 4, this pass runs 1 and 3.
    for (Handle handle : handles) {
        std::function<void()> run;
        for (const auto& hook : HooksOf(phase)) {
            if (hook.handle == handle) {
                // A copy, because the hook may remove itself or grow the vector while it runs.
                run = hook.run;
                break;
            }
        }
        if (!run) continue;
        try {
            run();
        } catch (...) {
            Log::Exception(std::current_exception(), "PlayerLoop");
        }
    }
}

void PlayerLoop::Clear() {
    // nextHandle goes on counting, so a handle from before Clear does not match a later hook.
    for (auto& hooks : State().phases) hooks.clear();
}

}  // namespace engine
