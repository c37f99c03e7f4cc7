/*
 * The constructor turns the punch settings into a list of offsets, and ValueAt walks that list,
 * giving every swing the same share of the fraction and adding the interpolated offset to the
 * start value kept by Tweener.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tween {

PunchTween::PunchTween(detail::TweenKey key, Getter getter, Setter setter, engine::Vector3 punch,
                       float duration, int vibrato, float elasticity)
    : Tweener<engine::Vector3>(key, std::move(getter), std::move(setter), engine::Vector3{},
                               duration) {
    const float swingsPerSecond = static_cast<float>(std::max(vibrato, 1));
    // At least two swings, so the division by swings - 1 below can't be by zero.
    const int swings = std::max(2, static_cast<int>(std::lround(swingsPerSecond * duration)));
    const float backSwing = std::clamp(elasticity, 0.0f, 1.0f);
    offsets_.reserve(static_cast<std::size_t>(swings) + 1);
    offsets_.push_back({});
    for (int i = 1; i < swings; ++i) {
        // With 4 swings, a punch of 9 and elasticity 0.5 the offsets become 0, 9, -3, 3, 0.
        const float strength = static_cast<float>(swings - i) / static_cast<float>(swings - 1);
        const bool outwards = i % 2 != 0;
        offsets_.push_back(punch * (outwards ? strength : -strength * backSwing));
    }
    offsets_.push_back({});
}

void PunchTween::ApplyFrom(bool) { throw std::logic_error("Punch tween: From is not supported"); }

engine::Vector3 PunchTween::ValueAt(float fraction) const {
    const float clamped = std::clamp(fraction, 0.0f, 1.0f);
    const float place = clamped * static_cast<float>(offsets_.size() - 1);
    // At fraction 1 place is the last index; the cap keeps index + 1 in range and t becomes 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), offsets_.size() - 2);
    const float t = place - static_cast<float>(index);
    return startValue() + engine::Vector3::LerpUnclamped(offsets_[index], offsets_[index + 1], t);
}

}  // namespace tween
