#pragma once

#include "platform/engine/core/WaitInstructions.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <variant>

namespace engine {

// A frame-stepped routine: a C++20 coroutine that yields wait instructions.
//
//     engine::Routine Blink(Ref<GameObject> target) {
//         for (int i = 0; i < 3; ++i) {
//             target->SetActive(!target->activeSelf());
//             co_yield WaitForSeconds(0.5f);
//         }
//     }
//     handle = script->StartRoutine(Blink(target));
//
// A Routine does nothing until it is started with Script::StartRoutine (or yielded by a running
// routine); it runs once. Copies share the same coroutine, so a copy kept by the caller can stop
// it later (Script::StopRoutine(routine)). Stopping destroys the coroutine frame at once,
// running the destructors of its locals. Routines cannot co_await; they only co_yield.
//
// Beware of coroutine lambdas with captures: the captures live in the lambda object, not in the
// coroutine frame. Pass what the routine needs as parameters, which are copied into the frame.
// Build a wait instruction whose predicate captures anything that counts references (shared or
// weak pointers) in a local first and yield the local: g++ 12 releases such captures once too
// often when the instruction is a temporary of the co_yield operand.
//
// Timing. A routine runs its first step inside StartRoutine, up to its first yield. Passes of
// the frame resume it, in the order the routines were started:
//   co_yield nullptr               at the routine pass (after Update) of the next frame.
//   WaitForSeconds(s)              at the routine pass of the first later frame whose
//                                  Time::time() reached (time at the yield) + s.
//   WaitForSecondsRealtime(s)      likewise with Time::realtimeSinceStartup().
//   WaitUntil(p) / WaitWhile(p)    at the routine pass of the first later frame where p() is
//                                  true / false (p is not called in the frame of the yield).
//   WaitForEndOfFrame()            at the end-of-frame pass of the current frame, or of the next
//                                  frame when yielded during or after this frame's pass (or
//                                  between frames).
//   co_yield otherRoutine          runs otherRoutine at once, nested, as part of this routine.
//                                  When it finishes during a later pass, this routine goes on
//                                  right away in that same pass; when it finishes in its very
//                                  first step, this routine goes on at the next frame's routine
//                                  pass (so yielding a routine always waits at least a frame).
// So every wait but the end of frame lasts at least until the next frame. Time comparisons
// allow 1e-5 s of rounding, so that WaitForSeconds(0.3f) at steps of 0.1f takes three frames.
//
// An exception that escapes a step is logged as an engine exception and ends the routine,
// together with every routine it is nested in or that is nested in it.
class Routine {
public:
    struct promise_type;
    struct Frame;

    Routine() = default;

    // False for a default-constructed Routine.
    bool valid() const { return frame_ != nullptr; }

private:
    friend class RoutineRunner;

    explicit Routine(std::shared_ptr<Frame> frame) : frame_(std::move(frame)) {}

    std::shared_ptr<Frame> frame_;
};

struct Routine::promise_type {
    // What the last step yielded; monostate while running.
    using Yielded =
        std::variant<std::monostate, std::nullptr_t, WaitForSeconds, WaitForSecondsRealtime,
                     WaitForEndOfFrame, WaitUntil, WaitWhile, Routine>;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class Instruction>
    std::suspend_always yield_value(Instruction instruction) {
        yielded = std::move(instruction);
        return {};
    }

    // Routines are stepped by the engine only; an awaitable would resume them elsewhere.
    template <class Awaitable>
    void await_transform(Awaitable&&) = delete;

    Yielded yielded;
    std::exception_ptr error;
};

// The coroutine behind a Routine, shared by its copies and destroyed with the last of them or
// when the routine ends, whichever comes first.
struct Routine::Frame {
    using Handle = std::coroutine_handle<promise_type>;

    explicit Frame(Handle handle) : handle(handle) {}
    ~Frame() { Destroy(); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void Destroy() {
        if (!handle) return;
        Handle doomed = handle;
        handle = {};
        doomed.destroy();
    }

    Handle handle;
    bool started = false;
};

inline Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_shared<Frame>(Frame::Handle::from_promise(*this)));
}

}  // namespace engine
