/*
 * Overloads LerpUnclamped, Add, Snap and Merge for float, Vector2, Vector3, Color and Quaternion,
 * so that code generic over the value type can call the same four names for each. The functions
 * keep no state: arguments come in by value and the result is returned. Where a step has no
 * meaning for a type, its overload hands the value back unchanged, so callers need no special
 * case.
 */
#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenOptions.h"

#include <cmath>

namespace tween::detail {

// The arithmetic tweeners need per value type: unclamped interpolation (eases overshoot),
// relative ends, snapping and the one-axis or alpha-only merge with the current value.

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vector2 LerpUnclamped(engine::Vector2 a, engine::Vector2 b, float t) {
    return engine::Vector2::LerpUnclamped(a, b, t);
}
inline engine::Vector3 LerpUnclamped(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3::LerpUnclamped(a, b, t);
}
inline engine::Color LerpUnclamped(engine::Color a, engine::Color b, float t) {
    return engine::Color::LerpUnclamped(a, b, t);
}
// Along the shorter arc; t outside 0..1 keeps turning the same way.
engine::Quaternion LerpUnclamped(engine::Quaternion a, engine::Quaternion b, float t);

inline float Add(float a, float b) { return a + b; }
inline engine::Vector2 Add(engine::Vector2 a, engine::Vector2 b) { return a + b; }
inline engine::Vector3 Add(engine::Vector3 a, engine::Vector3 b) { return a + b; }
inline engine::Color Add(engine::Color a, engine::Color b) { return a + b; }
// A relative rotation turns further from the start.
inline engine::Quaternion Add(engine::Quaternion a, engine::Quaternion b) { return a * b; }

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
inline float Snap(float v) { return std::round(v); }
inline engine::Vector2 Snap(engine::Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline engine::Vector3 Snap(engine::Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
// Colours and rotations pass through: their components are fractions, which whole numbers would
// flatten.
inline engine::Color Snap(engine::Color v) { return v; }
inline engine::Quaternion Snap(engine::Quaternion v) { return v; }

inline float Merge(float, float value, AxisConstraint, bool) { return value; }
// With current (3, 4) and value (10, 20), X gives (10, 4) and Y gives (3, 20). None gives the
// whole value, and so does Z, an axis this type lacks.
inline engine::Vector2 Merge(engine::Vector2 current, engine::Vector2 value, AxisConstraint axis,
                             bool) {
    if (axis == AxisConstraint::X) current.x = value.x;
    if (axis == AxisConstraint::Y) current.y = value.y;
    return axis == AxisConstraint::X || axis == AxisConstraint::Y ? current : value;
}
// Unlike the Vector2 form, Z is an axis of its own here: x and y then stay as they are in current.
inline engine::Vector3 Merge(engine::Vector3 current, engine::Vector3 value, AxisConstraint axis,
                             bool) {
    switch (axis) {
        case AxisConstraint::None: return value;
        case AxisConstraint::X: current.x = value.x; break;
        case AxisConstraint::Y: current.y = value.y; break;
        case AxisConstraint::Z: current.z = value.z; break;
    }
    return current;
}
// With alphaOnly, red, green and blue come from current; the axis is ignored.
inline engine::Color Merge(engine::Color current, engine::Color value, AxisConstraint,
                           bool alphaOnly) {
    if (!alphaOnly) return value;
    current.a = value.a;
    return current;
}
inline engine::Quaternion Merge(engine::Quaternion, engine::Quaternion value, AxisConstraint,
                                bool) {
    return value;
}

}  // namespace tween::detail
