#pragma once

#include "core/processes/ISequence.h"

#include <memory>

namespace tween {
class Sequence;
}

namespace vornhald::processes {

// A tween sequence as SequenceProcess drives it.
class TweenSequence final : public ISequence {
public:
    explicit TweenSequence(std::shared_ptr<tween::Sequence> sequence);

    bool IsComplete() const override;
    void Pause() override;
    void Play() override;
    void SetOnComplete(std::function<void()> onComplete) override;
    void Kill() override;

private:
    std::shared_ptr<tween::Sequence> sequence_;
};

}  // namespace vornhald::processes
