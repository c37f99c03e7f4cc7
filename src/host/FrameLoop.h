#pragma once

#include "host/CommandLine.h"

#include <functional>
#include <memory>

namespace engine {
class Application;
class Clock;
class ManualClock;
}  // namespace engine

namespace kestrune::host {

// Runs the engine's frames as the pacing says, and owns the clock the engine reads.
//
// Wall: each frame lasts the wall time since the previous one began, and the rest of the target
// frame rate's period is slept, cut short when a web transfer ends (its answer is taken at once);
// the engine reads the wall clock.
//
// Fixed: frames follow each other back to back and each lasts one period of game time, so a
// wait of game time costs only the frames' work. The engine reads that game time (its
// "real time" too), which starts at 0. While the network is awaited (a web transfer, or a probe
// of the connectivity check) game time never runs ahead of the wall clock: the frame waits on
// the sockets for the rest of the period, or until a transfer ended, and lasts only as long as
// the wall time that passed, so an answer is taken in the frame after it arrived and a time-out
// counted in game time is never shorter in wall time than it says.
class FrameLoop {
public:
    // Called after each frame, before the next one is waited for.
    using AfterFrame = std::function<void()>;

    explicit FrameLoop(Pacing pacing, AfterFrame afterFrame = {});
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    Pacing pacing() const { return pacing_; }
    // The clock to give the engine's Application.
    std::shared_ptr<engine::Clock> engineClock() const { return engineClock_; }
    // The wall clock, whatever the pacing: for bounds that must hold in real time.
    std::shared_ptr<const engine::Clock> wallClock() const { return wall_; }

    // One frame, waited for and run as the pacing says.
    void Frame(engine::Application& application);

    // Whether a web transfer or a connectivity probe is on its way.
    static bool NetworkAwaited();

private:
    void WallFrame(engine::Application& application);
    void FixedFrame(engine::Application& application);
    double Period() const;
    void WaitUntil(double due) const;

    Pacing pacing_;
    AfterFrame afterFrame_;
    std::shared_ptr<const engine::Clock> wall_;
    std::shared_ptr<engine::ManualClock> gameTime_;
    std::shared_ptr<engine::Clock> engineClock_;
    // Wall time at which the previous frame began; none before the first.
    double previousStart_ = -1.0;
};

}  // namespace kestrune::host
