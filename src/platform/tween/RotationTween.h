#pragma once

#include "platform/tween/Tweener.h"

namespace tween {

// A rotation tween whose end is given as Euler angles (degrees), turning as its RotateMode says.
// Relative: the end angles count from the start angles. Made by Tweens::ToRotation and the
// rotate shortcuts.
class RotationTween final : public Tweener<engine::Quaternion> {
public:
    RotationTween(detail::TweenKey key, Getter getter, Setter setter, engine::Vector3 endEuler,
                  float duration, RotateMode mode);

    RotateMode rotateMode() const { return mode_; }

protected:
    void Startup() override;
    engine::Quaternion ValueAt(float fraction) const override;
    void ApplyFrom(bool isRelative) override;

private:
    void Prepare(engine::Quaternion start);

    RotateMode mode_;
    engine::Vector3 endEuler_;
    engine::Vector3 startEuler_;
    engine::Vector3 change_;
    engine::Quaternion startRotation_;
};

}  // namespace tween
