#pragma once

#include "platform/tween/Tweener.h"

#include <vector>

namespace tween {

// Moves a position along a path that starts where the target is when the tween first plays and
// runs through the waypoints (relative: the waypoints count from that start). The tween's
// fraction is the fraction of the path's length, so the speed along the path is even; curves
// are measured with `resolution` samples per segment (at least 1). Made by Tweens::ToPath and
// the path shortcuts.
class PathTween final : public Tweener<engine::Vector3> {
public:
    // Throws std::invalid_argument for a cubic Bézier path whose waypoints do not come in
    // groups of three.
    PathTween(detail::TweenKey key, Getter getter, Setter setter,
              std::vector<engine::Vector3> waypoints, float duration, PathType type,
              int resolution);

    PathType pathType() const { return type_; }
    int resolution() const { return resolution_; }
    PathMode pathMode() const { return mode_; }
    void SetPathMode(PathMode mode) { mode_ = mode; }

protected:
    void Startup() override;
    engine::Vector3 ValueAt(float fraction) const override;
    // Paths always start at the target; playing one from its end is not supported.
    void ApplyFrom(bool isRelative) override;

private:
    struct Sample {
        int segment;
        float u;          // curve parameter within the segment
        double distance;  // along the path from its start
    };

    int SegmentCount() const;
    engine::Vector3 PointOn(int segment, float u) const;
    void Measure();

    std::vector<engine::Vector3> waypoints_;
    PathType type_;
    int resolution_;
    PathMode mode_ = PathMode::Full3D;
    // The points the curve passes through: the start, then each segment's end.
    std::vector<engine::Vector3> nodes_;
    std::vector<Sample> samples_;
};

}  // namespace tween
