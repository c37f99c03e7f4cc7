/*
 * Runs one engine frame per call, with the wait on a different side for each pacing: WallFrame
 * runs the frame and then waits, FixedFrame waits first, and only while the network is awaited.
 * Both keep previousStart_, negative until the first frame, which therefore gets a delta of 0.
 */
#include "host/FrameLoop.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/web/CurlMulti.h"
#include "platform/net/ConnectivityMonitor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace kestrune::host {

FrameLoop::FrameLoop(Pacing pacing, AfterFrame afterFrame)
    : pacing_(pacing),
      afterFrame_(std::move(afterFrame)),
      wall_(std::make_shared<engine::SteadyClock>()) {
    if (pacing_ == Pacing::Fixed) {
        gameTime_ = std::make_shared<engine::ManualClock>();
        engineClock_ = gameTime_;
    } else {
        engineClock_ = std::make_shared<engine::SteadyClock>();
    }
}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::NetworkAwaited() {
    if (engine::CurlMulti::Instance().HasTransfers()) return true;
    const net::ConnectivityMonitor* monitor = net::ConnectivityMonitor::Instance();
    return monitor != nullptr && monitor->IsProbing();
}

// A target rate of 0 or below counts as 1, a period of one second.
double FrameLoop::Period() const { return 1.0 / std::max(1, engine::Time::targetFrameRate()); }

void FrameLoop::Frame(engine::Application& application) {
    if (pacing_ == Pacing::Fixed) {
        FixedFrame(application);
    } else {
        WallFrame(application);
    }
    if (afterFrame_) afterFrame_();
}

// Until the wall clock reads `due`, or a web transfer ended before: its answer is then taken
// in the frame that follows at once rather than a period later.
void FrameLoop::WaitUntil(double due) const {
    const double left = due - wall_->Now();
    if (left <= 0) return;
    if (engine::CurlMulti::Instance().HasTransfers()) {
        // Rounded up to whole milliseconds: 0.4 ms left would otherwise become a wait of 0.
        engine::CurlMulti::Instance().WaitForEnd(static_cast<int>(std::ceil(left * 1000.0)));
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void FrameLoop::WallFrame(engine::Application& application) {
    const double start = wall_->Now();
    const double delta = previousStart_ < 0 ? 0.0 : start - previousStart_;
    previousStart_ = start;
    application.Frame(static_cast<float>(delta));
    WaitUntil(start + Period());
}

void FrameLoop::FixedFrame(engine::Application& application) {
    const double period = Period();
    double delta = previousStart_ < 0 ? 0.0 : period;
    if (previousStart_ >= 0 && NetworkAwaited()) {
        WaitUntil(previousStart_ + period);
        // At 60 frames a second, a transfer that ends after 5 ms gives a delta of 0.005; a wait
        // that overslept is capped at one period.
        delta = std::min(period, wall_->Now() - previousStart_);
    }
    previousStart_ = wall_->Now();
    // Advanced before the frame, so that the engine's clock already includes the delta it is
    // given.
    gameTime_->Advance(delta);
    application.Frame(static_cast<float>(delta));
}

}  // namespace kestrune::host
