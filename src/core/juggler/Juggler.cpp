/*
 * Keeps all hub state in one process-wide object, which the registered hub's engine callbacks
 * drive. Static calls put handlers into one of six blocks, or wrap callbacks in coroutines that
 * StartRoutine hands to the registered script. Before a routine can start, Awake must have
 * registered a hub and Execute must have set the started flag. Work from other threads takes a
 * separate path: it waits in a locked queue until Update, after its handler dispatches, empties
 * the queue and starts each routine.
 */
#include "core/juggler/Juggler.h"

#include "core/utils/ResettableState.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WaitInstructions.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace vornhald {
namespace {

// Class-wide, created at first use, before and independently of the hub object.
struct JugglerState {
    engine::Ref<Juggler> registeredHub;
    // Identity only, to tell the registered hub's destruction from another one's.
    const Juggler* registeredIdentity = nullptr;
    bool _isStarted = false;
    // Set when the registered hub goes away; registering another hub does not lower it, only
    // ResetClassState does.
    bool _isDestroyed = false;

    // The blocks take no lock, unlike the queue below, so registrations, removals and dispatches
    // must all happen on one thread.
    HandlingBlock<IUpdateHandler> _updateBlock;
    HandlingBlock<IAnimateHandler> _animateBlock;
    HandlingBlock<ILateUpdateHandler> _lateUpdateBlock;
    HandlingBlock<IPauseHandler> _pauseBlock;
    HandlingBlock<IFocusHandler> _focusBlock;
    HandlingBlock<IQuitHandler> _quitBlock;

    // Re-entrant, so that an action of the drain may enqueue more work on the main thread.
    std::recursive_mutex queueLock;
    std::deque<std::function<void()>> _mainThreadExecutionQueue;
};

// The static is built at the first call, so a registration made while another source file
// initialises its statics already finds it.
ResettableState<JugglerState>& Holder() {
    static ResettableState<JugglerState> holder;
    return holder;
}

JugglerState& State() { return Holder().Get(); }

engine::Routine DelayedCall(float delay, std::function<void()> method) {
    co_yield engine::WaitForSeconds(delay);
    method();
}

// The parameters are taken by value because the coroutine outlives the call that made it. The loop
// includes frameCount itself: 0 waits once, 2 waits three times, and -1 skips the loop.
engine::Routine FrameWaitCall(std::function<void()> action, int frameCount) {
    for (int counter = 0; counter <= frameCount; ++counter) co_yield engine::WaitForEndOfFrame{};
    action();
}

// The action runs within the routine's first step. The co_yield after it is what makes this
// function a coroutine.
engine::Routine ActionRoutine(std::function<void()> action) {
    action();
    co_yield nullptr;
}

}  // namespace

void Juggler::Execute() { State()._isStarted = true; }

// One reset is enough because every flag, block and queue is a field of JugglerState; state kept
// outside it would survive.
void Juggler::ResetClassState() { Holder().Reset(); }

void Juggler::AddUpdateHandler(IUpdateHandler* updateHandler) {
    State()._updateBlock.AddHandler(updateHandler);
}
void Juggler::RemoveUpdateHandler(IUpdateHandler* updateHandler) {
    State()._updateBlock.RemoveHandler(updateHandler);
}
void Juggler::AddAnimateHandler(IAnimateHandler* animateHandler) {
    State()._animateBlock.AddHandler(animateHandler);
}
void Juggler::RemoveAnimateHandler(IAnimateHandler* animateHandler) {
    State()._animateBlock.RemoveHandler(animateHandler);
}
void Juggler::AddLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler) {
    State()._lateUpdateBlock.AddHandler(lateUpdateHandler);
}
void Juggler::RemoveLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler) {
    State()._lateUpdateBlock.RemoveHandler(lateUpdateHandler);
}
void Juggler::AddPauseHandler(IPauseHandler* pauseHandler) {
    State()._pauseBlock.AddHandler(pauseHandler);
}
void Juggler::RemovePauseHandler(IPauseHandler* pauseHandler) {
    State()._pauseBlock.RemoveHandler(pauseHandler);
}
void Juggler::AddFocusHandler(IFocusHandler* focusHandler) {
    State()._focusBlock.AddHandler(focusHandler);
}
void Juggler::RemoveFocusHandler(IFocusHandler* focusHandler) {
    State()._focusBlock.RemoveHandler(focusHandler);
}
void Juggler::AddQuitHandler(IQuitHandler* quitHandler) {
    State()._quitBlock.AddHandler(quitHandler);
}
void Juggler::RemoveQuitHandler(IQuitHandler* quitHandler) {
    State()._quitBlock.RemoveHandler(quitHandler);
}

// The destroyed flag is tested before the started flag, so a late call during shutdown returns an
// empty handle instead of throwing, even if Execute never ran.
engine::RoutineHandle Juggler::StartRoutine(engine::Routine routine) {
    auto& state = State();
    if (state._isDestroyed) return {};
    CheckIfStarted();
    // The qualified name selects the engine's member function; the static of the same name hides
    // it, and an unqualified call would come back here.
    return state.registeredHub->engine::Script::StartRoutine(std::move(routine));
}

void Juggler::StopRoutine(const engine::RoutineHandle& handle) {
    auto& state = State();
    if (state._isDestroyed) return;
    CheckIfStarted();
    state.registeredHub->engine::Script::StopRoutine(handle);
}

void Juggler::StopRoutine(const engine::Routine& routine) {
    auto& state = State();
    if (state._isDestroyed) return;
    CheckIfStarted();
    state.registeredHub->engine::Script::StopRoutine(routine);
}

void Juggler::Invoke(float delay, std::function<void()> method) {
    if (State()._isDestroyed) return;
    CheckIfStarted();
    StartRoutine(DelayedCall(delay, std::move(method)));
}

void Juggler::InvokeAfterWaitFrame(std::function<void()> action, int frameCount) {
    if (State()._isDestroyed) return;
    CheckIfStarted();
    StartRoutine(FrameWaitCall(std::move(action), frameCount));
}

// Neither flag is looked at here: StartRoutine tests them when the drain runs the entry, so a
// missing Execute shows up in Update and not at the caller.
void Juggler::EnqueueInMainThread(engine::Routine routine) {
    auto& state = State();
    std::lock_guard lock(state.queueLock);
    state._mainThreadExecutionQueue.push_back(
        [routine = std::move(routine)] { StartRoutine(routine); });
}

void Juggler::EnqueueInMainThread(std::function<void()> action) {
    EnqueueInMainThread(ActionRoutine(std::move(action)));
}

void Juggler::CheckIfStarted() {
    if (!State()._isStarted) throw std::runtime_error("Juggler is not started yet!");
}

// A second hub throws before anything is stored, so registeredIdentity never matches it and its
// later callbacks return at once.
void Juggler::Awake() {
    auto& state = State();
    if (state.registeredHub) throw std::runtime_error("There must be only one Juggler!");
    state.registeredHub = engine::Ref<Juggler>(this);
    state.registeredIdentity = this;
}

void Juggler::OnDestroy() {
    // A refused second hub going away leaves the registered one working.
    if (IsRegisteredHub()) State()._isDestroyed = true;
}

bool Juggler::IsRegisteredHub() const { return State().registeredIdentity == this; }

void Juggler::Update() {
    auto& state = State();
    if (state.registeredIdentity != this) return;
    state._updateBlock.Dispatch([](IUpdateHandler& handler) { handler.OnUpdate(); });

    // Handlers that update handlers registered just now run in this same frame.
    state._animateBlock.ConcatPendingHandlers();
    // HasHandlers does not count pending entries: with an empty array and one pending handler it
    // would compare 0 > 0 and skip the step, hence the joining first. The delta time is read once,
    // so each handler gets the same value.
    if (state._animateBlock.HasHandlers()) {
        const float dt = engine::Time::deltaTime();
        state._animateBlock.Dispatch([dt](IAnimateHandler& handler) { handler.AdvanceTime(dt); });
    }

    DrainMainThreadQueue();
}

void Juggler::DrainMainThreadQueue() {
    auto& state = State();
    // The lock is held while the actions run: other threads wait for the drain to end, while
    // work the actions enqueue on this thread runs in this same drain.
    std::lock_guard lock(state.queueLock);
    auto& queue = state._mainThreadExecutionQueue;
    while (!queue.empty()) {
        auto action = std::move(queue.front());
        // The entry leaves the queue before it runs: one that throws is not run again, and those
        // behind it stay for the next drain.
        queue.pop_front();
        action();
    }
}

void Juggler::LateUpdate() {
    if (!IsRegisteredHub()) return;
    State()._lateUpdateBlock.Dispatch([](ILateUpdateHandler& handler) { handler.OnLateUpdate(); });
}

void Juggler::OnApplicationPause(bool pauseStatus) {
    if (!IsRegisteredHub()) return;
    State()._pauseBlock.Dispatch(
        [pauseStatus](IPauseHandler& handler) { handler.OnPause(pauseStatus); });
}

void Juggler::OnApplicationFocus(bool hasFocus) {
    if (!IsRegisteredHub()) return;
    State()._focusBlock.Dispatch([hasFocus](IFocusHandler& handler) { handler.OnFocus(hasFocus); });
}

// Nothing records that quitting was announced, so a repeated engine notification would dispatch
// the block again.
void Juggler::OnApplicationQuit() {
    if (!IsRegisteredHub()) return;
    State()._quitBlock.Dispatch([](IQuitHandler& handler) { handler.OnQuit(); });
}

}  // namespace vornhald
