/*
 * Moves a Vector3 along a path so that equal steps of the fraction cover roughly equal distances.
 * Startup reads the start value, builds nodes_ (the segment ends) and lets Measure fill samples_
 * with the distance travelled so far. ValueAt looks the wanted distance up in that table and has
 * PointOn evaluate the curve there, so it depends on Startup having run.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tween {
namespace {

using engine::Vector3;

// Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 Bezier(Vector3 from, Vector3 control1, Vector3 control2, Vector3 to, float u) {
    const float v = 1.0f - u;
    return from * (v * v * v) + control1 * (3.0f * v * v * u) + control2 * (3.0f * v * u * u) +
           to * (u * u * u);
}

}  // namespace

PathTween::PathTween(detail::TweenKey key, Getter getter, Setter setter,
                     std::vector<Vector3> waypoints, float duration, PathType type, int resolution)
    : Tweener<Vector3>(key, std::move(getter), std::move(setter),
                       waypoints.empty() ? Vector3{} : waypoints.back(), duration),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(resolution, 1)) {
    if (type_ == PathType::CubicBezier && waypoints_.size() % 3 != 0) {
        throw std::invalid_argument(
            "Path tween: a cubic Bezier path needs its waypoints in groups of three (end point, "
            "then two control points)");
    }
    // The last group starts with its end point, followed by its controls: with 6 waypoints the
    // path ends at index 3, not at the last element given to the base class.
    if (type_ == PathType::CubicBezier && !waypoints_.empty()) {
        SetEndValue(waypoints_[waypoints_.size() - 3]);
    }
}

void PathTween::ApplyFrom(bool) { throw std::logic_error("Path tween: From is not supported"); }

void PathTween::Startup() {
    // A second run would add the start to relative waypoints again.
    if (hasStart()) return;
    const Vector3 start = Read();
    MarkStartKnown();
    SetStartValue(start);
    if (isRelative()) {
        for (auto& point : waypoints_) point += start;
    }
    nodes_.assign(1, start);
    // For a Bezier path only every third waypoint is a node. Six waypoints give the nodes start, 0
    // and 3, hence two segments.
    const std::size_t stride = type_ == PathType::CubicBezier ? 3 : 1;
    for (std::size_t i = 0; i < waypoints_.size(); i += stride) nodes_.push_back(waypoints_[i]);
    SetEndValue(nodes_.back());
    Measure();
}

int PathTween::SegmentCount() const { return static_cast<int>(nodes_.size()) - 1; }

Vector3 PathTween::PointOn(int segment, float u) const {
    const Vector3 from = nodes_[segment];
    const Vector3 to = nodes_[segment + 1];
    switch (type_) {
        case PathType::Linear: return Vector3::LerpUnclamped(from, to, u);
        case PathType::CatmullRom: {
            // Beyond the ends, mirror the neighbour so the curve leaves and arrives straight.
            const int last = SegmentCount();
            const Vector3 before = segment > 0 ? nodes_[segment - 1] : 2.0f * from - to;
            const Vector3 after = segment + 2 <= last ? nodes_[segment + 2] : 2.0f * to - from;
            return CatmullRom(before, from, to, after, u);
        }
        case PathType::CubicBezier: {
            // Segment 1 uses waypoints 4 and 5 as controls; waypoint 3 is its end and already in
            // nodes_.
            const std::size_t group = static_cast<std::size_t>(segment) * 3;
            return Bezier(from, waypoints_[group + 1], waypoints_[group + 2], to, u);
        }
    }
    return from;
}

void PathTween::Measure() {
    samples_.clear();
    samples_.push_back({0, 0.0f, 0.0});
    // A straight segment is measured exactly by one chord. Curves are summed from resolution_
    // chords, so a higher resolution gives a truer length and steadier speed.
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    double distance = 0.0;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        Vector3 previous = nodes_[segment];
        for (int step = 1; step <= steps; ++step) {
            const float u = static_cast<float>(step) / static_cast<float>(steps);
            const Vector3 point = PointOn(segment, u);
            distance += Vector3::Distance(previous, point);
            samples_.push_back({segment, u, distance});
            previous = point;
        }
    }
}

Vector3 PathTween::ValueAt(float fraction) const {
    // Covers a path without segments and a call before Startup; the next check covers points that
    // all coincide, where dividing by distance would be meaningless.
    if (samples_.size() < 2) return startValue();
    const double total = samples_.back().distance;
    if (total <= 0.0) return startValue();
    // The clamp stops eases that overshoot at the ends of the path.
    const double wanted = std::clamp(static_cast<double>(fraction), 0.0, 1.0) * total;
    // Distances never decrease, as the binary search requires, and starting at the second sample
    // keeps after - 1 valid. With distances 0, 2 and 6 and fraction 0.5, wanted is 3, next is the
    // sample at 6, and t = (3 - 2) / 4 = 0.25.
    auto after = std::lower_bound(samples_.begin() + 1, samples_.end(), wanted,
                                  [](const Sample& s, double d) { return s.distance < d; });
    if (after == samples_.end()) after = samples_.end() - 1;
    const Sample& next = *after;
    const Sample& previous = *(after - 1);
    const double span = next.distance - previous.distance;
    const float t = span > 0.0 ? static_cast<float>((wanted - previous.distance) / span) : 1.0f;
    // The sample before a segment's first sample ends the previous segment at u = 1.
    const float fromU = previous.segment == next.segment ? previous.u : 0.0f;
    return PointOn(next.segment, fromU + (next.u - fromU) * t);
}

}  // namespace tween
