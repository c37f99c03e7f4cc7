#include "platform/tween/detail/ValueMath.h"

namespace tween::detail {

engine::Quaternion LerpUnclamped(engine::Quaternion a, engine::Quaternion b, float t) {
    float dot = engine::Quaternion::Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly the same rotation: the arc is too short for the sine formula to be accurate.
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    const engine::Quaternion mixed{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                                   wa * a.w + wb * b.w};
    return mixed.normalized();
}

}  // namespace tween::detail
