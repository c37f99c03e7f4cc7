#pragma once

#include <functional>

namespace tween {

// The shape of a tween's progress over one loop. Tweeners start with OutQuad (kDefaultEase);
// sequences with Linear, so that their nested tweens keep their own timing.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom ease: maps the loop's elapsed fraction (0..1) to the eased fraction. Values outside
// 0..1 overshoot the start or the end, as Back and Elastic do.
using EaseCurve = std::function<float(float)>;

}  // namespace tween
