/*
 * Turns are worked out in Euler degrees and made into quaternions in ValueAt, so a turn can be
 * longer than half a circle. Startup and ApplyFrom both go through Prepare, which fixes the start,
 * the change and the end value; LocalAxisAdd instead multiplies a growing rotation onto the start.
 */
#include "platform/tween/RotationTween.h"

#include <cmath>
#include <utility>

namespace tween {
namespace {

// The same angle within (-180, 180]: the shorter way round.
float Shortest(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, -270 becomes 90.
    float result = std::fmod(degrees, 360.0f);
    if (result > 180.0f) result -= 360.0f;
    if (result <= -180.0f) result += 360.0f;
    return result;
}

}  // namespace

RotationTween::RotationTween(detail::TweenKey key, Getter getter, Setter setter,
                             engine::Vector3 endEuler, float duration, RotateMode mode)
    : Tweener<engine::Quaternion>(key, std::move(getter), std::move(setter),
                                  engine::Quaternion::Euler(endEuler), duration),
      mode_(mode),
      endEuler_(endEuler) {}

void RotationTween::Startup() {
    // After ApplyFrom the start is already known and must not be read again from the target.
    if (hasStart()) return;
    MarkStartKnown();
    if (isRelative() && mode_ != RotateMode::LocalAxisAdd) {
        const engine::Quaternion start = Read();
        endEuler_ += start.eulerAngles();
        Prepare(start);
        return;
    }
    Prepare(Read());
}

void RotationTween::Prepare(engine::Quaternion start) {
    startRotation_ = start;
    startEuler_ = start.eulerAngles();
    change_ = endEuler_ - startEuler_;
    if (mode_ == RotateMode::Fast) {
        change_ = {Shortest(change_.x), Shortest(change_.y), Shortest(change_.z)};
    }
    SetStartValue(start);
    // Needs the fields above, since ValueAt computes the end from them.
    SetEndValue(ValueAt(1.0f));
}

engine::Quaternion RotationTween::ValueAt(float fraction) const {
    if (mode_ == RotateMode::LocalAxisAdd) {
        return startRotation_ * engine::Quaternion::Euler(endEuler_ * fraction);
    }
    return engine::Quaternion::Euler(startEuler_ + change_ * fraction);
}

void RotationTween::ApplyFrom(bool isRelative) {
    const engine::Quaternion current = Read();
    const engine::Vector3 currentEuler = current.eulerAngles();
    const engine::Vector3 from = isRelative ? currentEuler + endEuler_ : endEuler_;
    // Plays from `from` back to where the target is now, the way the mode says.
    endEuler_ = currentEuler;
    // endEuler_ now holds absolute angles, which LocalAxisAdd would wrongly apply as an added
    // turn.
    if (mode_ == RotateMode::LocalAxisAdd) mode_ = RotateMode::Fast;
    MarkStartKnown();
    SetRelative(false);
    Prepare(engine::Quaternion::Euler(from));
    // Prepare read these angles back from a quaternion, which can't hold whole turns; a `from` of
    // 720 is restored here.
    startEuler_ = from;
    change_ = endEuler_ - startEuler_;
    if (mode_ == RotateMode::Fast) {
        change_ = {Shortest(change_.x), Shortest(change_.y), Shortest(change_.z)};
    }
    Write(engine::Quaternion::Euler(from));
}

}  // namespace tween
