#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Points of the frame where libraries that live beside the engine (tasks, tweens, input,
// layout) get their per-frame step. Application::Frame runs them in this order:
//   PreUpdate   after input is sampled, before Start and Update of scripts
//   Update      after scripts' Update and the resumed routines (awaitable tasks continue here)
//   Tweens      before LateUpdate
//   Layout      after LateUpdate (layout and canvas)
//   EndOfFrame  after end-of-frame routine waits, before deferred destroys
enum class LoopPhase { PreUpdate, Update, Tweens, Layout, EndOfFrame };

class PlayerLoop {
public:
    using Handle = std::uint64_t;

    // Hooks of one phase run in registration order. A hook may add or remove hooks while it
    // runs; added ones first run on the next pass of that phase.
    static Handle Add(LoopPhase phase, std::function<void()> hook);
    static void Remove(Handle handle);

    // Called by the engine. An exception thrown by a hook is logged as an engine exception and
    // the remaining hooks still run.
    static void Run(LoopPhase phase);

    // Drops every hook; the engine calls it when it shuts down. A hook's closure goes here, so
    // what a library keeps alive in it (and only there) ends with the engine; hooks added while
    // the dropped ones are destroyed are dropped too.
    static void Clear();
};

}  // namespace engine
