/*
 * Turns delays, frame counts and predicates into conditions that FrameScheduler polls. These are
 * plain functions, not coroutines, so a bad argument throws at the call itself instead of faulting
 * the returned task.
 */
#include "platform/tasks/Waits.h"

#include "platform/engine/core/Time.h"
#include "platform/tasks/detail/FrameScheduler.h"

#include <stdexcept>
#include <utility>

namespace tasks {
namespace {

// Frame times are float deltas summed in double; a sum can fall a hair short of a round delay.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Task<void> Delay(int milliseconds, bool ignoreTimeScale, CancellationToken token) {
    if (milliseconds < 0) throw std::invalid_argument("Delay can't be negative");
    // Checked before the zero case, so a canceled token gives a canceled task even for a delay of
    // 0.
    if (token.IsCancellationRequested()) return detail::CanceledTask();
    if (milliseconds == 0) return detail::CompletedTask();
    const auto now = ignoreTimeScale ? &engine::Time::unscaledTime : &engine::Time::time;
    // Called at time 10.0 with 1500 ms, due is 11.499999, so a clock that has summed to 11.4999995
    // already counts as done.
    const double due = now() + milliseconds / 1000.0 - kTimeTolerance;
    return detail::FrameScheduler::Schedule([now, due] { return now() >= due; }, token);
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    if (frames < 0) throw std::invalid_argument("DelayFrame can't be negative");
    if (token.IsCancellationRequested()) return detail::CanceledTask();
    if (frames == 0) return detail::CompletedTask();
    const int due = engine::Time::frameCount() + frames;
    return detail::FrameScheduler::Schedule([due] { return engine::Time::frameCount() >= due; },
                                            token);
}

Task<void> Yield() { return DelayFrame(1); }

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    return detail::FrameScheduler::Schedule(std::move(predicate), token);
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw std::invalid_argument("WaitWhile needs a predicate");
    // The condition is inverted because the scheduled wait ends on true.
    return detail::FrameScheduler::Schedule(
        [predicate = std::move(predicate)] { return !predicate(); }, token);
}

}  // namespace tasks
