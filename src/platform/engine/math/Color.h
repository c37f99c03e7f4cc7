/*
 * Holds a colour as four floats and does plain arithmetic on them. The operators and interpolation
 * treat alpha like the other channels and clamp no result, so sums can pass 1 and differences can
 * go below 0.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// An RGBA colour of floats, nominally 0..1 per channel (values outside are kept: HDR tints and
// intermediate results). == is exact; use Approximately where rounding matters.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-constructed colour is therefore fully transparent and equals clear(), whereas the
    // three-argument constructor gives an opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Maps x, y, z, w to r, g, b, a. Both directions are explicit, so a colour and a vector don't
    // mix by accident.
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the pure (1, 1, 0): green is slightly below 1 and blue slightly above 0, so an exact
    // comparison with that value fails.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // A t outside 0..1 extrapolates: from 0.2 to 0.6, t = 1.5 gives 0.8. Lerp clamps t first and
    // would stop at 0.6.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {Mathf::LerpUnclamped(x.r, y.r, t), Mathf::LerpUnclamped(x.g, y.g, t),
                Mathf::LerpUnclamped(x.b, y.b, t), Mathf::LerpUnclamped(x.a, y.a, t)};
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Each channel has to be within the tolerance by itself; the differences are not added up.
    static bool Approximately(Color x, Color y, float tolerance = Mathf::kTolerance) {
        return Mathf::Approximately(x.r, y.r, tolerance) &&
               Mathf::Approximately(x.g, y.g, tolerance) &&
               Mathf::Approximately(x.b, y.b, tolerance) &&
               Mathf::Approximately(x.a, y.a, tolerance);
    }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Channel by channel, as a tint multiplies.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too: white() * 0.5f is (0.5, 0.5, 0.5, 0.5), a half-transparent grey and not
    // gray().
    friend constexpr Color operator*(Color x, float s) {
        return {x.r * s, x.g * s, x.b * s, x.a * s};
    }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
    friend constexpr Color operator/(Color x, float s) {
        return {x.r / s, x.g / s, x.b / s, x.a / s};
    }
    // A colour with a NaN channel is unequal even to itself.
    friend constexpr bool operator==(Color x, Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

}  // namespace engine
