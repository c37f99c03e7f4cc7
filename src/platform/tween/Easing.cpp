/*
 * Turns the elapsed fraction of a loop into an eased fraction, without keeping state. Evaluate
 * picks the formula for the Ease and passes the shared extra parameter on to the Back and Elastic
 * families only. Out curves mirror their In curve as 1 - In(1 - t), and InOut curves squeeze both
 * into halves that meet at 0.5. Input is not clamped in general; just some formulas pin their
 * ends.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float InPower(float t, int exponent) { return Power(t, exponent); }
float OutPower(float t, int exponent) { return 1.0f - Power(1.0f - t, exponent); }
// The factor 2^(exponent - 1) makes the first half reach exactly 0.5 at the middle. With exponent
// 2, t = 0.5 gives 2 * 0.25 = 0.5, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int exponent) {
    if (t < 0.5f) return Power(2.0f, exponent - 1) * Power(t, exponent);
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

float Exp2(float exponent) { return std::exp2(exponent); }

// Because 0 selects the default, a Back ease without overshoot cannot be asked for this way;
// negative values pass through unchanged.
float Overshoot(float parameter) {
    return parameter == 0.0f || std::isnan(parameter) ? Easing::kDefaultOvershoot : parameter;
}

// Negative while t is below s / (s + 1), about 0.63 for the default s: this is the pull back
// before the start. At t = 0.5 the result is about -0.088.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
float InOutBack(float t, float s) {
    // Each half is drawn at half height, which would also halve the overshoot. Enlarging s makes
    // up for it: the default 1.70158 becomes about 2.595, whose dip of about 0.2 is halved to 0.1,
    // the same depth as in InBack.
    const float s2 = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
}

// Amplitude a (at least 1) and the phase shift that makes the curve pass through the ends.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
};

// Amplitude has to stay at 1 or more, since asin(1 / amplitude) is NaN below that. A period that
// is zero, negative or NaN fails the comparison and takes the default. With amplitude 1 the shift
// is a quarter period (0.075 for 0.3); with amplitude 2 it is a twelfth (0.025).
ElasticShape Shape(float parameter, float period, float defaultPeriod) {
    ElasticShape shape{1.0f, period > 0.0f ? period : defaultPeriod, 0.0f};
    if (!std::isnan(parameter) && parameter > 1.0f) shape.amplitude = parameter;
    shape.shift = shape.period / kTwoPi * std::asin(1.0f / shape.amplitude);
    return shape;
}

// The decaying oscillation that OutElastic adds to 1, at time u after the start.
float Wave(const ElasticShape& shape, float u) {
    // At u = 0 this is amplitude * sin(-asin(1 / amplitude)) = -1, so adding 1 makes the curve
    // start at 0.
    return shape.amplitude * Exp2(-10.0f * u) * std::sin((u - shape.shift) * kTwoPi / shape.period);
}

float InElastic(float t, float parameter, float period) {
    // The ends are pinned because the decay never reaches zero: at t = 0 the factor is still
    // 2^-10, about 0.001.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const ElasticShape shape = Shape(parameter, period, 0.3f);
    const float u = t - 1.0f;
    return -(shape.amplitude * Exp2(10.0f * u) *
             std::sin((u - shape.shift) * kTwoPi / shape.period));
}

float OutElastic(float t, float parameter, float period) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return Wave(Shape(parameter, period, 0.3f), t) + 1.0f;
}

// Here u runs from -1 to 1, growing oscillation before the middle and decaying after it. Both
// branches give 0.5 at u = 0, where amplitude * oscillation is -1, so the halves join without a
// jump.
float InOutElastic(float t, float parameter, float period) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const ElasticShape shape = Shape(parameter, period, 0.45f);
    const float u = 2.0f * t - 1.0f;
    const float oscillation = std::sin((u - shape.shift) * kTwoPi / shape.period);
    if (u < 0.0f) return -0.5f * shape.amplitude * Exp2(10.0f * u) * oscillation;
    return 0.5f * shape.amplitude * Exp2(-10.0f * u) * oscillation + 1.0f;
}

// Four parabolas with the same steepness n = d * d, which meet at the value 1. The first reaches
// it at t = 1 / d; the second has its low point 0.75 at 1.5 / d and returns to 0.75 + 0.25 = 1 at
// 2 / d. The later low points are 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
    if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
    return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

// Without the pinned start, t = 0 would give 2^-10 instead of 0; OutExpo has the same gap at t =
// 1.
float InExpo(float t) { return t <= 0.0f ? 0.0f : Exp2(10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - Exp2(-10.0f * t); }
float InOutExpo(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    if (t < 0.5f) return Exp2(20.0f * t - 10.0f) / 2.0f;
    return (2.0f - Exp2(-20.0f * t + 10.0f)) / 2.0f;
}

// Needs t within 0..1: above 1 the square root gets a negative argument and the result is NaN.
// OutCirc has the same limit below 0.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
    if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
    const float u = -2.0f * t + 2.0f;
    return (std::sqrt(1.0f - u * u) + 1.0f) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InElastic: return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic: return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack: return InBack(t, Overshoot(overshootOrAmplitude));
        case Ease::OutBack: return OutBack(t, Overshoot(overshootOrAmplitude));
        case Ease::InOutBack: return InOutBack(t, Overshoot(overshootOrAmplitude));
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutBounce(t);
    }
    // Reached only when ease holds a value outside the enumerators; it then behaves as Linear.
    return t;
}

}  // namespace tween
