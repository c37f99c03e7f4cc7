#pragma once

#include "platform/engine/math/Vector3.h"

namespace tween {

// How a tween with several loops runs them: each from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// How a rotation tween given Euler angles gets there.
//   Fast           each axis turns the shorter way (at most 180 degrees) to the end angles
//   FastBeyond360  each axis turns by exactly end - start, so 720 makes two full turns
//   LocalAxisAdd   the end angles are added to the start rotation about its own local axes
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

// The curve a path tween follows through its waypoints. For CubicBezier the waypoints come in
// groups of three per segment: the segment's end point, then its two control points (the one
// next to the segment's start, then the one next to its end).
enum class PathType { Linear, CatmullRom, CubicBezier };

// How a path tween orients its target along the way. Path tweens here move the position only,
// so every mode moves alike; the tween carries its mode (PathTween::pathMode) for whoever
// orients the target.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

// Restricts a vector tween to one axis; the other axes keep whatever value they have.
enum class AxisConstraint { None, X, Y, Z };

// The end vector of a single-axis tween to `value`: that axis set, the others 0; without an axis
// every component is `value`.
inline engine::Vector3 OnAxis(AxisConstraint axis, float value) {
    switch (axis) {
        case AxisConstraint::X: return {value, 0.0f, 0.0f};
        case AxisConstraint::Y: return {0.0f, value, 0.0f};
        case AxisConstraint::Z: return {0.0f, 0.0f, value};
        case AxisConstraint::None: break;
    }
    return {value, value, value};
}

}  // namespace tween
