#pragma once

#include "core/juggler/HandlingBlock.h"
#include "core/juggler/IAnimateHandler.h"
#include "core/juggler/IFocusHandler.h"
#include "core/juggler/ILateUpdateHandler.h"
#include "core/juggler/IPauseHandler.h"
#include "core/juggler/IQuitHandler.h"
#include "core/juggler/IUpdateHandler.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/core/Script.h"

#include <functional>
#include <utility>

namespace vornhald {

// The frame-loop hub: the one point through which the engine's frame loop reaches plain game
// objects. Everything is class-wide: the six handler registries, frame-stepped routines run on
// the hub's scene object, delayed calls, and a locked queue through which any thread hands work
// to the main thread.
//
// The hub object is a script on an object of the application's first scene; only one may live
// (a second one is refused and stays inert).
// Its engine notifications dispatch the registries whether Execute was called or not. Routine
// operations and delayed calls fail with "Juggler is not started yet!" before Execute, and do
// nothing once the hub object is destroyed.
//
// Each frame, in the update call: the update handlers, then the animate handlers with the
// frame's scaled delta time, then the main-thread queue. A handler that throws is not shielded:
// the rest of that step is skipped for the frame (the engine logs the error), and no handler is
// lost.
class Juggler : public engine::Script {
public:
    template <class THandler>
    using HandlingBlock = vornhald::HandlingBlock<THandler>;

    // Allows routines, delayed calls and the queue's routine starts; called once by the loading
    // state.
    static void Execute();
    // Forgets everything the hub holds for the whole process (handlers, the registered hub,
    // the started and destroyed flags, queued work), as at the start of the process. Stops
    // nothing: meant for after the engine has ended.
    static void ResetClassState();

    // Registration never checks for duplicates, for Execute or for the hub's destruction.
    static void AddUpdateHandler(IUpdateHandler* updateHandler);
    static void RemoveUpdateHandler(IUpdateHandler* updateHandler);
    static void AddAnimateHandler(IAnimateHandler* animateHandler);
    static void RemoveAnimateHandler(IAnimateHandler* animateHandler);
    static void AddLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler);
    static void RemoveLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler);
    static void AddPauseHandler(IPauseHandler* pauseHandler);
    static void RemovePauseHandler(IPauseHandler* pauseHandler);
    static void AddFocusHandler(IFocusHandler* focusHandler);
    static void RemoveFocusHandler(IFocusHandler* focusHandler);
    static void AddQuitHandler(IQuitHandler* quitHandler);
    static void RemoveQuitHandler(IQuitHandler* quitHandler);

    // Runs the routine's first step now, on the hub object. An empty handle once the hub is
    // destroyed.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    static void StopRoutine(const engine::RoutineHandle& handle);
    static void StopRoutine(const engine::Routine& routine);

    // Calls `method` once after `delay` seconds of scaled game time; never inside this call,
    // not even for a delay of 0 or less.
    static void Invoke(float delay, std::function<void()> method);
    // The same with one to four arguments, captured now.
    template <class F, class TFirst, class... TRest>
    static void Invoke(float delay, F method, TFirst param, TRest... params) {
        static_assert(sizeof...(TRest) <= 3, "Invoke passes at most four arguments");
        Invoke(delay, std::function<void()>([method = std::move(method), param = std::move(param),
                                             ... params = std::move(params)]() mutable {
                   method(param, params...);
               }));
    }
    // Calls `action` after frameCount + 1 end-of-frame waits; for a negative frameCount at
    // once, inside this call.
    static void InvokeAfterWaitFrame(std::function<void()> action, int frameCount);

    // From any thread: the routine is started on the main thread at the next drain of the
    // queue, in the update step after the animate handlers.
    static void EnqueueInMainThread(engine::Routine routine);
    // The action runs at the next drain; its wrapper routine ends one frame later.
    static void EnqueueInMainThread(std::function<void()> action);

protected:
    // Registers the hub; a second live hub fails with "There must be only one Juggler!".
    void Awake() override;
    void OnDestroy() override;
    // The update step.
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    // A refused second hub stays inert: only the registered one dispatches.
    bool IsRegisteredHub() const;
    static void CheckIfStarted();
    static void DrainMainThreadQueue();
};

}  // namespace vornhald
