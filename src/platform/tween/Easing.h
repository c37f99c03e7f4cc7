#pragma once

#include "platform/tween/Ease.h"

namespace tween {

// The ease equations. `t` is the elapsed fraction of one loop (0..1). `overshootOrAmplitude`
// is the overshoot of the Back eases (default 1.70158) or the amplitude of the Elastic ones
// (default 1; values below 1 count as 1); `period` is the Elastic period (default 0.3, and 0.45
// for InOutElastic). A NaN or 0 argument picks the default.
class Easing {
public:
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultParameter,
                          float period = 0.0f);

    static constexpr float kDefaultParameter = 0.0f;
    static constexpr float kDefaultOvershoot = 1.70158f;
};

}  // namespace tween
