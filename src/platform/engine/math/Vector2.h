/*
 * Gives 2D float maths as a small value type: operators build new vectors, while the compound
 * assignments change the left one in place. Interpolation and tolerant comparison hand each
 * component to Mathf, and the length-based helpers all go through sqrMagnitude.
 */
#pragma once

#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace engine {

// A 2D vector of floats. == is exact; use Approximately where rounding matters.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Avoids the square root, so it suits comparing lengths: (3, 4) gives 25 here and 5 from
    // magnitude.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector for a (near) zero vector, as there is no direction to keep.
    Vector2 normalized() const {
        // Dividing by a tiny length would blow rounding noise up into an arbitrary direction. (3,
        // 4) has length 5 and becomes (0.6, 0.8).
        const float length = magnitude();
        return length > 1e-5f ? Vector2{x / length, y / length} : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t may leave [0, 1] and then extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t)};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // The tolerance holds per axis, not for the distance between the points, so one axis beyond it
    // is enough to fail.
    static bool Approximately(Vector2 a, Vector2 b, float tolerance = Mathf::kTolerance) {
        return Mathf::Approximately(a.x, b.x, tolerance) &&
               Mathf::Approximately(a.y, b.y, tolerance);
    }

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s is a copy, so v /= v.x works: (4, 2) becomes (1, 0.5). Through a reference, y would be
    // divided by the already changed x. A zero s is not caught.
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

}  // namespace engine
