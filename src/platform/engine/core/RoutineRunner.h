#pragma once

#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Application;
class Script;

// One started routine and the routines nested in it (innermost last); only the innermost one
// waits on something.
struct RoutineRun {
    enum class Wait { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Until, While };

    std::shared_ptr<Script> owner;  // keeps the script's memory while the routine may run
    std::vector<Routine> stack;
    const Routine::Frame* root = nullptr;
    Wait wait = Wait::None;
    int yieldFrame = 0;
    double target = 0.0;
    std::function<bool()> predicate;
    bool executing = false;
    bool ended = false;
};

// The engine's routine scheduler: starts routines, resumes them in the frame's passes, stops
// them. The timing rules are documented in Routine.h.
class RoutineRunner {
public:
    explicit RoutineRunner(Application& app) : app_(app) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Script& owner, Routine routine);
    void Stop(RoutineRun& run);

    // The pass after Update (next-frame, timed and predicate waits) and the end-of-frame pass.
    void ResumeFrameWaits();
    void ResumeEndOfFrame();
    // Drops ended runs; between passes only.
    void Compact();
    // Stops everything; the Application calls it when it shuts down.
    void StopAll();

    static bool IsStarted(const Routine& routine);
    static bool IsRootOf(const RoutineRun& run, const Routine& routine);

private:
    enum class Due { No, Yes, Failed };

    void Advance(const std::shared_ptr<RoutineRun>& run);
    void SetWait(RoutineRun& run, Routine::promise_type::Yielded& yielded);
    Due IsDue(RoutineRun& run);
    void Fail(RoutineRun& run, std::exception_ptr error);
    void Release(RoutineRun& run);
    template <class Filter>
    void ResumeWhere(Filter&& due);

    Application& app_;
    std::vector<std::shared_ptr<RoutineRun>> runs_;
    int passDepth_ = 0;
};

}  // namespace engine
