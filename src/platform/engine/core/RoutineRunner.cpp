/*
 * Steps coroutines frame by frame. A run holds a stack of routines, the innermost on top, and
 * Advance resumes the top one until it yields a wait, fails or the stack empties. SetWait records
 * what the run waits for, and the two resume passes pick the runs that are due and advance them
 * again. Ending has two stages: `ended` marks a run at once, while Release destroys its frames as
 * soon as none of its code is executing. Ended runs stay in `runs_` until Compact or StopAll
 * removes them.
 */
#include "platform/engine/core/RoutineRunner.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Rounding allowance of the timed waits (see Routine.h).
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = run_.lock();
    // An ended run can stay in memory until it is compacted, so a live pointer alone does not mean
    // that it is running.
    return run && !run->ended;
}

bool RoutineRunner::IsStarted(const Routine& routine) {
    return routine.frame_ && routine.frame_->started;
}

// Compares frames, so any copy of the routine matches. A nested routine does not, as only the
// outermost frame is recorded as root.
bool RoutineRunner::IsRootOf(const RoutineRun& run, const Routine& routine) {
    return routine.frame_ && run.root == routine.frame_.get();
}

// The routine must be valid, since its frame is used without a check. Its first step runs inside
// this call, so the returned handle may already name an ended run.
RoutineHandle RoutineRunner::Start(Script& owner, Routine routine) {
    auto run = std::make_shared<RoutineRun>();
    run->owner = std::static_pointer_cast<Script>(owner.SharedSelf());
    routine.frame_->started = true;
    // Taken before the move below empties `routine`.
    run->root = routine.frame_.get();
    run->stack.push_back(std::move(routine));
    // Registered before the first step, so that code running in that step can already find the run
    // and stop it.
    runs_.push_back(run);
    owner.extras().runs.push_back(run);
    Advance(run);
    return RoutineHandle(run);
}

// Safe to repeat. A run that is executing, in a step or in its wait predicate, is only marked;
// Advance or IsDue releases it afterwards.
void RoutineRunner::Stop(RoutineRun& run) {
    if (run.ended) return;
    if (run.executing) {
        // The step that is running cannot be cut short; Advance releases the run when the
        // step reaches its next yield.
        run.ended = true;
        return;
    }
    Release(run);
}

void RoutineRunner::Advance(const std::shared_ptr<RoutineRun>& run) {
    run->executing = true;
    run->wait = RoutineRun::Wait::None;
    run->predicate = nullptr;
    bool firstStep = false;
    while (true) {
        // True only for the resume right after a nested routine was pushed; the exchange clears it
        // for later rounds.
        const bool wasFirstStep = std::exchange(firstStep, false);
        const Routine::Frame::Handle handle = run->stack.back().frame_->handle;
        handle.resume();
        if (run->ended) break;
        Routine::promise_type& promise = handle.promise();
        // Tested before done(), because a coroutine that threw is also done and would pass for a
        // normal finish.
        if (promise.error) {
            Fail(*run, promise.error);
            break;
        }
        if (handle.done()) {
            run->stack.back().frame_->Destroy();
            run->stack.pop_back();
            if (run->stack.empty()) {
                run->ended = true;
                break;
            }
            // If the nested routine had waited before, its parent goes on in this same pass. If it
            // finished in its first step on frame 7, the parent is held until frame 8.
            if (!wasFirstStep) continue;
            // The nested routine never waited: its parent still waits a frame.
            run->wait = RoutineRun::Wait::NextFrame;
            run->yieldFrame = Time::frameCount();
            break;
        }
        // Moved out of the promise, so the suspended frame does not keep a nested routine or a
        // predicate alive.
        auto yielded = std::exchange(promise.yielded, std::monostate{});
        if (Routine* nested = std::get_if<Routine>(&yielded)) {
            // `started` is set once and not cleared here, so this also refuses a routine that
            // yields itself or one of its parents.
            if (!nested->valid() || nested->frame_->started) {
                Fail(*run, std::make_exception_ptr(std::logic_error(
                               "a routine yielded a routine that is empty or already started")));
                break;
            }
            nested->frame_->started = true;
            run->stack.push_back(std::move(*nested));
            firstStep = true;
            continue;
        }
        SetWait(*run, yielded);
        break;
    }
    run->executing = false;
    if (run->ended) Release(*run);
}

// Turns a yielded instruction into a wait. Timed waits store an absolute target: 0.5 s yielded at
// time 2.0 gives 2.5. Anything unmatched, such as nullptr, waits for the next frame.
void RoutineRunner::SetWait(RoutineRun& run, Routine::promise_type::Yielded& yielded) {
    using Wait = RoutineRun::Wait;
    run.yieldFrame = Time::frameCount();
    if (auto* seconds = std::get_if<WaitForSeconds>(&yielded)) {
        run.wait = Wait::ScaledTime;
        run.target = Time::time() + seconds->seconds;
    } else if (auto* realtime = std::get_if<WaitForSecondsRealtime>(&yielded)) {
        run.wait = Wait::RealTime;
        run.target = Time::realtimeSinceStartup() + realtime->seconds;
    } else if (std::holds_alternative<WaitForEndOfFrame>(yielded)) {
        run.wait = Wait::EndOfFrame;
    } else if (auto* until = std::get_if<WaitUntil>(&yielded)) {
        run.wait = Wait::Until;
        run.predicate = std::move(until->predicate);
    } else if (auto* whilst = std::get_if<WaitWhile>(&yielded)) {
        run.wait = Wait::While;
        run.predicate = std::move(whilst->predicate);
    } else {
        run.wait = Wait::NextFrame;
    }
}

RoutineRunner::Due RoutineRunner::IsDue(RoutineRun& run) {
    using Wait = RoutineRun::Wait;
    if (run.ended || run.executing || run.wait == Wait::EndOfFrame) return Due::No;
    // Holds the run for at least one frame, even when its time is already reached or its condition
    // already true.
    if (Time::frameCount() <= run.yieldFrame) return Due::No;
    switch (run.wait) {
        case Wait::NextFrame: return Due::Yes;
        case Wait::ScaledTime:
            // With a target of 2.5, a clock at 2.499995 counts as due, since adding 0.00001 passes
            // the target.
            return Time::time() + kTimeTolerance >= run.target ? Due::Yes : Due::No;
        case Wait::RealTime:
            return Time::realtimeSinceStartup() + kTimeTolerance >= run.target ? Due::Yes : Due::No;
        case Wait::Until:
        case Wait::While: break;
        default: return Due::No;
    }
    // The predicate is game code: it may stop this very routine, whose state must stay put
    // while it runs.
    run.executing = true;
    bool holds = false;
    try {
        // An empty predicate counts as false: WaitUntil then never comes due, while WaitWhile does
        // on the next frame.
        holds = run.predicate && run.predicate();
    } catch (...) {
        // Cleared first, because Fail releases the run only when it is not executing.
        run.executing = false;
        Fail(run, std::current_exception());
        return Due::Failed;
    }
    run.executing = false;
    // The predicate stopped its own routine; Stop could only mark it, so the release happens here.
    if (run.ended) {
        Release(run);
        return Due::No;
    }
    // Until needs the predicate to be true, While needs it to be false.
    return holds == (run.wait == Wait::Until) ? Due::Yes : Due::No;
}

template <class Filter>
void RoutineRunner::ResumeWhere(Filter&& due) {
    // While this is above zero Compact does nothing, so the indices below stay valid.
    ++passDepth_;
    // Routines started during the pass come after `count` and wait for the next pass.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a routine started by the step may make `runs_` reallocate.
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (due(*run) && !run->ended) Advance(run);
    }
    --passDepth_;
}

void RoutineRunner::ResumeFrameWaits() {
    ResumeWhere([this](RoutineRun& run) { return IsDue(run) == Due::Yes; });
}

// Has no frame test, unlike IsDue, so a wait yielded earlier in this frame ends in this frame's
// pass.
void RoutineRunner::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineRun& run) {
        return !run.ended && !run.executing && run.wait == RoutineRun::Wait::EndOfFrame;
    });
}

void RoutineRunner::Fail(RoutineRun& run, std::exception_ptr error) {
    // Reported before the release, which gives up the owner.
    CallbackGuard::Report(error, "routine", run.owner.get());
    run.ended = true;
    if (!run.executing) Release(run);
}

void RoutineRunner::Release(RoutineRun& run) {
    run.ended = true;
    // Innermost first; destroying a frame runs its locals' destructors, which may be game code.
    while (!run.stack.empty()) {
        // Destroyed explicitly, since copies of the Routine held elsewhere share the frame and
        // would keep it alive after the pop.
        run.stack.back().frame_->Destroy();
        run.stack.pop_back();
    }
    run.predicate = nullptr;
    // Handed over rather than dropped, as this could be the last reference and would destroy the
    // script in the middle of a call.
    if (run.owner) app_.KeepUntilFrameEnd(std::move(run.owner));
    run.owner.reset();
}

void RoutineRunner::Compact() {
    if (passDepth_ > 0) return;
    std::erase_if(runs_, [](const std::shared_ptr<RoutineRun>& run) { return run->ended; });
}

void RoutineRunner::StopAll() {
    // Stopping may start nothing new (the owners are gone by then), but be safe about growth.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        // Keeps the run alive while its destructors execute, even if the list changes meanwhile.
        std::shared_ptr<RoutineRun> run = runs_[i];
        Stop(*run);
    }
    runs_.clear();
}

}  // namespace engine
