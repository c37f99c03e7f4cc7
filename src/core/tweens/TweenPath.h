#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenOptions.h"

#include <optional>
#include <vector>

namespace vornhald::debugging::tweens {

// A path prepared once and handed to the path shortcuts: the waypoints after the start, the
// curve through them and the samples per segment. The gizmo colour is kept for tools that draw
// paths; nothing here draws.
struct TweenPath {
    std::vector<engine::Vector3> waypoints;
    tween::PathType type = tween::PathType::Linear;
    int resolution = 10;
    std::optional<engine::Color> gizmoColor;
};

}  // namespace vornhald::debugging::tweens
