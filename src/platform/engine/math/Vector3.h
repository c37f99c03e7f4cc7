/*
 * Gives 3D float maths as a value type, built like Vector2 and interchangeable with it where z
 * does not matter. Quaternion rests on it: rotating a vector uses Cross and the operators, and
 * building a rotation from an axis uses normalized. Component-wise interpolation and comparison
 * are left to Mathf.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

#include <cmath>

namespace engine {

// A 3D vector of floats. == is exact; use Approximately where rounding matters. A Vector2
// converts to a Vector3 with z = 0; the other way drops z and must be asked for explicitly.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // The default z lets a two-value brace list build a Vector3 in the z = 0 plane.
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // z is not listed, so it takes its member default of 0. As a scale that would flatten depth,
    // so code reading a 2D scale has to set z itself.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: implicit, as positions are mixed
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector for a (near) zero vector, as there is no direction to keep.
    Vector3 normalized() const {
        // The fallback has to be exactly zero(): Quaternion::AngleAxis compares the result with ==
        // to detect a missing axis and return the identity.
        const float length = magnitude();
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters, as swapping them negates the result. right() x up() gives
    // z = 1 * 1 - 0 * 0, which is forward(). Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Each axis is blended on its own with no limit on t, so the result follows the straight line
    // through a and b and does not keep the length of a direction.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t),
                Mathf::LerpUnclamped(a.z, b.z, t)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Checks each axis separately, so two points that pass can be slightly further apart than the
    // tolerance.
    static bool Approximately(Vector3 a, Vector3 b, float tolerance = Mathf::kTolerance) {
        return Mathf::Approximately(a.x, b.x, tolerance) &&
               Mathf::Approximately(a.y, b.y, tolerance) &&
               Mathf::Approximately(a.z, b.z, tolerance);
    }

    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // No check for zero here; normalized is the variant that guards its divisor. Taking s by value
    // keeps v /= v.x correct for y and z after x has changed.
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Follows float equality: 0 and -0 are equal, and a vector holding a NaN is not equal even to
    // itself.
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

}  // namespace engine
