/*
 * Builds delayed calls as interval-only sequences and hangs a wrapped callback on either the step
 * or the completion event, so an exception leaves with the label in its message.
 */
#include "core/tweens/DOVirtualDbg.h"

#include "core/utils/FailureText.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace vornhald::debugging::tweens {
namespace {

std::function<void()> Wrapped(std::string info, std::function<void()> callback) {
    return [info = std::move(info), callback = std::move(callback)] {
        // Tested when the time comes, so the sequence still runs its interval without a callback.
        if (!callback) return;
        try {
            callback();
        } catch (...) {
            // The current exception must be read inside this handler; catching everything also
            // covers types not derived from std::exception.
            throw std::runtime_error("DelayedCall callback fail! info:" + info + ", " +
                                     utils::FailureText::Of(std::current_exception()));
        }
    };
}

std::shared_ptr<tween::Sequence> Interval(const std::string& info, float delay,
                                          bool ignoreTimeScale) {
    auto sequence = tween::Sequence::Create()->AppendInterval(delay);
    sequence->SetUpdate(ignoreTimeScale)->SetAutoKill(true)->SetDebugLabel(info);
    return sequence;
}

}  // namespace

std::shared_ptr<tween::Sequence> DOVirtualDbg::DelayedCall(std::string info, float delay,
                                                           std::function<void()> callback,
                                                           bool ignoreTimeScale) {
    // Copies the label, so this must precede the move of `info` below.
    auto sequence = Interval(info, delay, ignoreTimeScale);
    sequence->OnStepComplete(Wrapped(std::move(info), std::move(callback)));
    return sequence;
}

std::shared_ptr<tween::Sequence> DOVirtualDbg::DelayedCall2(std::string info, float delay,
                                                            std::function<void()> callback,
                                                            bool ignoreTimeScale) {
    auto sequence = Interval(info, delay, ignoreTimeScale);
    // With 3 loops of 2 s this fires once at 6 s, while OnStepComplete above fires at 2, 4 and 6.
    sequence->OnComplete(Wrapped(std::move(info), std::move(callback)));
    return sequence;
}

}  // namespace vornhald::debugging::tweens
