#pragma once

#include "platform/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
}

namespace tween {
class Sequence;
}

namespace kestrune {

class ITutorialStepTools;
class TutorialHandTool;

// The hand of a step over a window, shown on its target a moment after the step shows it, so
// that the window's own animation has settled: one at a time, cancelled by the step when it
// ends, and with its owner.
class DelayedHand {
public:
    // What is done to the hand once it is shown (a turn, say).
    using Then = std::function<void(TutorialHandTool& hand)>;

    DelayedHand() = default;
    ~DelayedHand() { Cancel(); }
    DelayedHand(const DelayedHand&) = delete;
    DelayedHand& operator=(const DelayedHand&) = delete;

    // In place of a hand still waiting: after `seconds` (unscaled), the hand on `area` with a
    // tap, then `then` (may be null); nothing when there are no tools or the area is gone by
    // then. `label` names the delay in the tween traces.
    void Show(ITutorialStepTools* tools, engine::Ref<engine::RectTransform> area, float seconds,
              std::string label, Then then = nullptr);
    // Stops a hand still waiting.
    void Cancel();

private:
    std::shared_ptr<tween::Sequence> _delay;
};

}  // namespace kestrune
