#pragma once

#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace vornhald::debugging::tweens {

// Delayed calls that name themselves: a callback that throws is re-thrown as
// std::runtime_error "DelayedCall callback fail! info:<label>, msg=<its message>, stack=<its
// stack> stackEnd", which the tween library reports with the label `info`. A null callback
// does nothing when the time comes. Both play on unscaled time unless asked otherwise and are
// killed once complete.
class DOVirtualDbg {
public:
    // Calls back at the end of every loop (once, unless the caller adds loops).
    static std::shared_ptr<tween::Sequence> DelayedCall(std::string info, float delay,
                                                        std::function<void()> callback,
                                                        bool ignoreTimeScale = true);
    // Calls back once, at the very end, whatever the loops.
    static std::shared_ptr<tween::Sequence> DelayedCall2(std::string info, float delay,
                                                         std::function<void()> callback,
                                                         bool ignoreTimeScale = true);
};

}  // namespace vornhald::debugging::tweens
