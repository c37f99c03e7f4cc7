#pragma once

#include "core/types/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vornhald::processes {

// A one-shot unit of asynchronous work: created idle, executed once with a completion callback,
// ended either complete or aborted. It has no timer of its own; it advances only through what
// it wraps (callbacks, routines, engine operations, tween sequences, child processes).
//
// Processes are shared (ProcessFactory hands out std::shared_ptr): a composite keeps its
// children, and a callback may drop the last owner of the process that calls it.
class Process : public std::enable_shared_from_this<Process> {
public:
    enum class State : std::int32_t { Standby = 0, InProgress = 1, Complete = 2, Aborted = 3 };

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    virtual ~Process();

    // Starts the work. `onDone` (may be empty) runs when the process completes, at once when it
    // completes inside this call (unless skipExecutionCallbackIfCompletedInstantly), never when
    // it is aborted. Call it once, on a process in Standby.
    void Execute(std::function<void()> onDone = nullptr);
    // Aborts the process unless it is complete or aborted already.
    void KillIfIncomplete();
    // 0 in Standby, the work's ratio while in progress, 1 when complete, the last ratio read
    // while in progress when aborted.
    float GetProgress();
    State CurrentState() const { return _currentState; }

    // One head line, then the extra lines of the subclass indented by four spaces.
    std::vector<std::string> EnumerateDebugInfoTextLines() const;
    std::string GetDebugInfo() const;

    // Raised once when the process is aborted; cleared when the process ends either way.
    Event<> OnKill;
    // Set by parents that test the state right after Execute instead of being called back.
    bool skipExecutionCallbackIfCompletedInstantly = false;

protected:
    Process();

    void SetComplete();
    // A done callback for the wrapped work: it completes this process and may safely outlive
    // it (once the process is gone it does nothing).
    std::function<void()> CompletionCallback();
    // Expires with the process, for subclasses' callbacks that must not outlive it.
    std::weak_ptr<void> LifeToken() const { return _lifeToken; }

    virtual void PerformExecute() = 0;
    // Drops what the process holds; runs when it ends, completed or aborted.
    virtual void PerformCleanup() = 0;
    // Stops work under way; runs only when a process in progress is aborted.
    virtual void PerformProgressionAbort() {}
    virtual float PerformGetInProgressRatio() { return 0.0f; }
    virtual std::vector<std::string> EnumerateDebugInfoExtraTextLines() const { return {}; }

private:
    // Keeps the process alive for the rest of a call that may run callbacks dropping its owner.
    std::shared_ptr<Process> KeepAlive();

    State _currentState = State::Standby;
    // Shown in the debug text; nothing sets it, so it is always empty there.
    std::string _title;
    float _lastProgress = 0.0f;
    std::function<void()> _onDone;
    std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
};

const char* ToString(Process::State state);

}  // namespace vornhald::processes
