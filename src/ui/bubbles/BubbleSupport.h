#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class DummyBtn;

// What the info bubbles share without sharing a base: a bubble holds one of these for its tap
// area's hide listener, its auto-hide timer and the frame it was shown in; the statics place a
// body toward the middle of the screen.
class BubbleSupport {
public:
    // How far a placed body's anchor sits from the bubble, toward the screen's middle.
    static constexpr float Aside = 60.0f;

    BubbleSupport() = default;
    BubbleSupport(const BubbleSupport&) = delete;
    BubbleSupport& operator=(const BubbleSupport&) = delete;
    ~BubbleSupport();

    // At each show: `hide` on a tap on `bubble` (attached once), and after the client setting
    // bubbleDelay in real time (read anew; the timer of an earlier show is killed first).
    void Arm(DummyBtn* bubble, const std::function<void()>& hide);
    // Detaches the listener and kills the timer.
    void Disarm();
    // The primary pointer (the mouse's left button or a touch) was released in this frame, and
    // this is not the frame of the last Arm: the release of the tap that opened a bubble does
    // not close it again.
    bool PointerReleasedSinceShown() const;
    void MarkShown();

    // The client setting bubbleDelay; 0 without client settings.
    static float Delay();
    // The screen x of `anchor` (through the main camera) against half the screen width: below
    // it the body grows rightward from x -Aside (pivot (0, 0)), above it leftward from Aside
    // (pivot (1, 0)), at it centred (pivot (0.5, 0), x 0). The anchored y stays.
    static void PlaceTowardMiddle(const engine::Transform& anchor, engine::RectTransform* body);

private:
    engine::Ref<DummyBtn> _bubble;
    std::optional<BaseBtn::ListenerHandle> _hideListener;
    std::shared_ptr<tween::Sequence> _tween;
    int _shownFrame = -1;
};

}  // namespace kestrune::ui
