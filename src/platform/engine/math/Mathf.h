#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers shared by the vector, rotation and colour types.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Default tolerance of the Approximately helpers: well above float rounding of values
    // around 1..1000, well below anything a player could see.
    static constexpr float kTolerance = 1e-5f;

    static float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
    static float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static float InverseLerp(float a, float b, float value) {
        return a == b ? 0.0f : Clamp01((value - a) / (b - a));
    }
    static bool Approximately(float a, float b, float tolerance = kTolerance) {
        return std::fabs(a - b) <= tolerance;
    }
};

}  // namespace engine
