#include "ui/collection/AnimationCalculateHelper.h"

#include <cmath>

namespace kestrune::ui {
namespace {

// The root of the quadratic x² − 2·c·x + (c² − R² / (k² + 1)) = 0 on the chosen side of c:
// the point at distance R from c along a line of slope k.
float SolveX(float c, float R, float k, bool plus) {
    const double d = std::pow(-2.0 * c, 2.0) - 4.0 * (std::pow(static_cast<double>(c), 2.0) -
                                                      static_cast<double>(R * R / (k * k + 1.0f)));
    if (d == 0.0) return c;
    const double root = std::sqrt(d);
    return static_cast<float>(plus ? (2.0 * c + root) / 2.0 : (2.0 * c - root) / 2.0);
}

double RoundTo3(double value) {
    // Ties to even, as the default rounding mode does.
    return std::nearbyint(value * 1000.0) / 1000.0;
}

}  // namespace

engine::Vector3 AnimationCalculateHelper::CalculateBezierPoint(float t, engine::Vector3 p0,
                                                               engine::Vector3 p1,
                                                               engine::Vector3 p2) {
    const float u = 1.0f - t;
    const float a = u * u;
    const float b = (u + u) * t;
    const float c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y,
            a * p0.z + b * p1.z + c * p2.z};
}

engine::Vector3 AnimationCalculateHelper::CalculatePointOnLine(engine::Vector3 p0,
                                                               engine::Vector3 p1, float R,
                                                               bool belongsSegment) {
    if (p0.x == p1.x) {
        const bool up = (p0.y > p1.y) != belongsSegment;
        return {p0.x, up ? p0.y + R : p0.y - R, p0.z};
    }
    const float k = (p1.y - p0.y) / (p1.x - p0.x);
    const float x = SolveX(p0.x, R, k, (p0.x > p1.x) != belongsSegment);
    const float y = k * x - (p0.x * p1.y - p0.y * p1.x) / (p1.x - p0.x);
    return {x, y, p0.z};
}

engine::Vector3 AnimationCalculateHelper::GetBezierSupportPoint(engine::Vector3 p0,
                                                                engine::Vector3 p1,
                                                                engine::Vector3 pSupporting) {
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    const float dz = p1.z - p0.z;
    const float R = 0.4f * std::sqrt(dx * dx + dy * dy + dz * dz);
    const float k = (p1.x - p0.x) / (p0.y - p1.y);
    const engine::Vector3& pS = pSupporting;
    // A comparison with a value that is not a number fails, which takes the minus side.
    const float x = SolveX(pS.x, R, k, p0.y < p1.y);
    const bool horizontal = RoundTo3(p0.y) == RoundTo3(p1.y);
    float y;
    if (!horizontal) {
        y = ((p0.y - p1.y) * pS.y - (p1.x - p0.x) * pS.x) / (p0.y - p1.y) + k * x;
    } else {
        y = p0.x > p1.x ? p0.y + R : p0.y - R;
    }
    return {x, y, pS.z};
}

}  // namespace kestrune::ui
