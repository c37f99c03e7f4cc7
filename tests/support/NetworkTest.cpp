/*
 * Alternates engine frames with waits on the running transfers, bounded by frames and real time or
 * by game time.
 */
#include "support/NetworkTest.h"

#include "platform/engine/web/CurlMulti.h"

namespace testsupport {
namespace {

// Truncates to whole milliseconds but gives at least 1: a step of 0.0005 would otherwise ask for
// no wait.
int StepMs(float step) {
    const int ms = static_cast<int>(step * 1000.0f);
    return ms > 0 ? ms : 1;
}

}  // namespace

bool NetworkTest::RunUntil(const std::function<bool()>& done, int maxFrames,
                           std::chrono::milliseconds maxTime) {
    const auto deadline = std::chrono::steady_clock::now() + maxTime;
    for (int frame = 0; !done(); ++frame) {
        if (frame >= maxFrames || std::chrono::steady_clock::now() > deadline) return false;
        RunFrames(1);
        // Asked again so that a condition met by this frame costs no wait.
        if (!done()) engine::CurlMulti::Instance().Wait(StepMs(step()));
    }
    return true;
}

void NetworkTest::RunForReal(double seconds) {
    // The small allowance keeps rounding in the summed steps from costing an extra frame.
    const double until = clock().Now() + seconds - 1e-9;
    while (clock().Now() < until) {
        RunFrames(1);
        engine::CurlMulti::Instance().Wait(StepMs(step()));
    }
}

}  // namespace testsupport
