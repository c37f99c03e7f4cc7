#pragma once

#include "platform/engine/math/Vector3.h"

namespace kestrune::ui {

// The curve functions of the flights of the collection's animations (the icon flights of the
// evolve animation, the reward flight into the HUD's collection button), in the plane of the
// screen: x to the right, y upwards, z carried along. Pure functions in single precision; the
// square roots of the quadratics and the rounding test run in double precision.
//
// The line functions divide by the differences of their two points: they need two distinct
// points.
class AnimationCalculateHelper {
public:
    // The point of the quadratic Bezier curve from p0 to p2 with control point p1 at t (not
    // clamped).
    static engine::Vector3 CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                engine::Vector3 p2);
    // The point at distance R from p0 (in the x-y plane) on the line through p0 and p1: towards
    // p1 when belongsSegment, on the far side of p0 otherwise; z is p0's.
    static engine::Vector3 CalculatePointOnLine(engine::Vector3 p0, engine::Vector3 p1, float R,
                                                bool belongsSegment);
    // A control point set off from pSupporting, square to the direction from p0 to p1 (on its
    // right-hand side), by 0.4 of the distance between p0 and p1; z is pSupporting's.
    static engine::Vector3 GetBezierSupportPoint(engine::Vector3 p0, engine::Vector3 p1,
                                                 engine::Vector3 pSupporting);
};

}  // namespace kestrune::ui
