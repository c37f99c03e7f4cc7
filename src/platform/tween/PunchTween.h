#pragma once

#include "platform/tween/Tweener.h"

#include <vector>

namespace tween {

// Shakes a vector around its start and comes back to it: the value jumps out by `punch`, swings
// back past the start (by `elasticity`, 0..1, of the swing: 0 never passes the start, 1 swings as
// far the other way) and settles, with the swings shrinking evenly. `vibrato` is the number of
// swings per second (at least 2 swings in all). Made by Tweens::Punch and the punch shortcuts.
class PunchTween final : public Tweener<engine::Vector3> {
public:
    PunchTween(detail::TweenKey key, Getter getter, Setter setter, engine::Vector3 punch,
               float duration, int vibrato, float elasticity);

protected:
    engine::Vector3 ValueAt(float fraction) const override;
    // A punch always starts and ends at the current value.
    void ApplyFrom(bool isRelative) override;

private:
    // The offsets from the start at the ends of the swings; the first and last are zero.
    std::vector<engine::Vector3> offsets_;
};

}  // namespace tween
