#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace tasks {

// Waits on the frame loop. Each returns a task that completes in the player loop's Update
// phase (after scripts' Update and the engine routines of that frame), or ends Canceled inside
// CancellationTokenSource::Cancel when its token is canceled. A token canceled beforehand gives
// an already canceled task. Negative amounts throw std::invalid_argument; zero completes at once.

// Completes in the first Update pass whose Time::time() (Time::unscaledTime() when
// ignoreTimeScale) is at least the call's time plus the delay. Scaled delays follow time scale
// changes while they wait; at time scale 0 they do not advance.
Task<void> Delay(int milliseconds, bool ignoreTimeScale = false, CancellationToken token = {});

// Started in frame N (Time::frameCount() == N), completes in the Update pass of frame N + frames,
// wherever in frame N it was started: DelayFrame(1) during frame 5 completes in frame 6.
Task<void> DelayFrame(int frames, CancellationToken token = {});

// DelayFrame(1): the next frame's Update pass.
Task<void> Yield();

// The predicate is first checked in the next Update pass (the current frame's, if it has not run
// yet), then once per pass; the task faults when it throws.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace tasks
