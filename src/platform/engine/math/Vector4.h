/*
 * Gives 4D float maths in which all four components are treated alike: w takes part in lengths,
 * dot products, blending and comparison just as x does. Smaller vectors widen into it implicitly
 * with zeros, while narrowing has to be spelled out because it loses components.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>

namespace engine {

// A 4D vector of floats (material vector properties, packed rect values). == is exact.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // z and w default to 0, so {1, 2} means (1, 2, 0, 0).
    constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit, w = 0
    // Needed beside the Vector3 constructor: C++ applies at most one user-defined conversion
    // implicitly, so a Vector2 would not reach Vector4 by way of Vector3.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT: implicit, z = w = 0
    // Plainly drops w; there is no division by it as for homogeneous coordinates.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Includes w, so a Vector3 widened with w = 0 keeps its length, while setting w to 1 adds 1 to
    // the square.
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t),
                Mathf::LerpUnclamped(a.z, b.z, t), Mathf::LerpUnclamped(a.w, b.w, t)};
    }
    // Limiting t first means the ends are never overshot: t = 2 gives the same result as t = 1.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static bool Approximately(Vector4 a, Vector4 b, float tolerance = Mathf::kTolerance) {
        return Mathf::Approximately(a.x, b.x, tolerance) &&
               Mathf::Approximately(a.y, b.y, tolerance) &&
               Mathf::Approximately(a.z, b.z, tolerance) &&
               Mathf::Approximately(a.w, b.w, tolerance);
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float s) {
        return {a.x * s, a.y * s, a.z * s, a.w * s};
    }
    // Forwards to the vector-first form, so both orders give identical results.
    friend constexpr Vector4 operator*(float s, Vector4 a) { return a * s; }
    friend constexpr Vector4 operator/(Vector4 a, float s) {
        return {a.x / s, a.y / s, a.z / s, a.w / s};
    }
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

}  // namespace engine
