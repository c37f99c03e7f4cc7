#pragma once

#include <functional>

namespace vornhald::processes {

// What SequenceProcess needs of a tween sequence of the tweening library.
class ISequence {
public:
    virtual ~ISequence() = default;

    virtual bool IsComplete() const = 0;
    virtual void Pause() = 0;
    virtual void Play() = 0;
    // Replaces the sequence's completion callback.
    virtual void SetOnComplete(std::function<void()> onComplete) = 0;
    // Stops the sequence where it stands, without completing it.
    virtual void Kill() = 0;
};

}  // namespace vornhald::processes
