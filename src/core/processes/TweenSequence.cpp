#include "core/processes/TweenSequence.h"

#include "platform/tween/Sequence.h"

namespace vornhald::processes {

TweenSequence::TweenSequence(std::shared_ptr<tween::Sequence> sequence)
    : sequence_(std::move(sequence)) {}

bool TweenSequence::IsComplete() const { return sequence_->IsComplete(); }

void TweenSequence::Pause() { sequence_->Pause(); }

void TweenSequence::Play() { sequence_->Play(); }

void TweenSequence::SetOnComplete(std::function<void()> onComplete) {
    sequence_->OnComplete(std::move(onComplete));
}

void TweenSequence::Kill() { sequence_->Kill(); }

}  // namespace vornhald::processes
