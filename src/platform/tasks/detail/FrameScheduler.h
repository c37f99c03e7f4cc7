#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace tasks::detail {

// The frame waits behind Delay, DelayFrame, Yield and WaitUntil. One hook in the player loop's
// Update phase checks every queued wait once per pass, in queue order; a wait queued during a
// pass is first checked in the next one.
//
// The hook is added on first use and added again when the player loop dropped it (the
// Application was destroyed). The waits go with the hook: they never resume, and the coroutines
// awaiting them are destroyed when the loop drops it.
class FrameScheduler {
public:
    // The task completes in the first pass where `ready` returns true, faults when `ready`
    // throws, and ends Canceled as soon as `token` is canceled.
    static Task<void> Schedule(std::function<bool()> ready, const CancellationToken& token);
};

}  // namespace tasks::detail
