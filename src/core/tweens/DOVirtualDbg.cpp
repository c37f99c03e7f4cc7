#include "core/tweens/DOVirtualDbg.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace vornhald::debugging::tweens {
namespace {

// C++ exceptions carry no stack trace, so the report's stack part stays empty.
std::string Failure(const std::string& info, const std::string& message) {
    return "DelayedCall callback fail! info:" + info + ", msg=" + message +
           ", stack=" + " stackEnd";
}

std::function<void()> Wrapped(std::string info, std::function<void()> callback) {
    return [info = std::move(info), callback = std::move(callback)] {
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& error) {
            throw std::runtime_error(Failure(info, error.what()));
        } catch (...) {
            throw std::runtime_error(Failure(info, "unknown error"));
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
    auto sequence = Interval(info, delay, ignoreTimeScale);
    sequence->OnStepComplete(Wrapped(std::move(info), std::move(callback)));
    return sequence;
}

std::shared_ptr<tween::Sequence> DOVirtualDbg::DelayedCall2(std::string info, float delay,
                                                            std::function<void()> callback,
                                                            bool ignoreTimeScale) {
    auto sequence = Interval(info, delay, ignoreTimeScale);
    sequence->OnComplete(Wrapped(std::move(info), std::move(callback)));
    return sequence;
}

}  // namespace vornhald::debugging::tweens
