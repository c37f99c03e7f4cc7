/*
 * Runs the common part of an attack animation: a timeline watched frame by frame, a tween sequence
 * beside it, and helpers that build curved paths. A derived class can make a sequence with
 * NewSequence, fill it with Path tweens and Hit calls and pass it to PlayWith, which waits for
 * both parts. The destroyed flag and the list of sequences tie this to OnDestroy, which ends what
 * still runs.
 */
#include "ui/dungeons/AttackAnimation.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/haptics/Haptics.h"
#include "platform/tasks/Until.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

float A(bool flag) { return flag ? 100.0f : -100.0f; }

}  // namespace

tasks::Task<void> AttackAnimation::Play() { co_await PlayTimeline(); }

std::vector<engine::Vector3> AttackAnimation::BezierPathHor(engine::Vector3 start,
                                                            engine::Vector3 center,
                                                            engine::Vector3 finish, bool down) {
    // The control points on either side of the center mirror each other, so the curve crosses it
    // without a kink. With start (0, 0), center (200, 300), finish (0, 600) and down set, the list
    // is (200, 300), (0, -100), (300, 300), (0, 600), (100, 300), (0, 500). The start only places
    // the first control point.
    const float a = A(down);
    return {center,
            {start.x, start.y - a, 0.0f},
            {center.x + a, center.y, 0.0f},
            finish,
            {center.x - a, center.y, 0.0f},
            {finish.x, finish.y - a, 0.0f}};
}

std::vector<engine::Vector3> AttackAnimation::BezierPathVert(engine::Vector3 start,
                                                             engine::Vector3 center,
                                                             engine::Vector3 finish, bool left) {
    // The same layout with the axes swapped: the outer control points are shifted sideways, and
    // the center's two lie above and below it.
    const float a = A(left);
    return {center,
            {start.x - a, start.y, 0.0f},
            {center.x, center.y + a, 0.0f},
            finish,
            {center.x, center.y - a, 0.0f},
            {finish.x - a, finish.y, 0.0f}};
}

std::vector<engine::Vector3> AttackAnimation::Join(std::vector<engine::Vector3> first,
                                                   const std::vector<engine::Vector3>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void AttackAnimation::LightVibration() { ::haptics::Haptics::Haptic(::haptics::HapticTypes::LightImpact); }

void AttackAnimation::Bind(engine::Binder& binder) { binder.Reference("director", director); }

tasks::Task<void> AttackAnimation::PlayTimeline() {
    if (engine::PlayableDirector* timeline = director.get()) {
        timeline->Play();
        // With a duration of 2 s the wait ends at 1.9 s.
        const double end = timeline->duration() - 0.1;
        // A director that stopped (or went) has nothing more to wait for.
        while (director && director->state() == engine::PlayState::Playing &&
               director->time() < end) {
            co_await tasks::Yield();
        }
    }
    // Reached without a director too, so OnPlayDone still runs when there is no timeline.
    if (!_destroyed) OnPlayDone();
}

tasks::Task<void> AttackAnimation::PlayWith(std::shared_ptr<tween::Sequence> sequence) {
    co_await tasks::WhenAll(PlayTimeline(), tasks::Until(sequence));
}

std::shared_ptr<tween::Sequence> AttackAnimation::NewSequence() {
    // Finished sequences are dropped here, so the list doesn't grow with each play.
    std::erase_if(_sequences, [](const auto& sequence) { return !sequence->IsActive(); });
    auto sequence = tween::Sequence::Create();
    _sequences.push_back(sequence);
    return sequence;
}

void AttackAnimation::Hit(const Action& damage) {
    if (_destroyed) return;
    if (damage) damage();
    LightVibration();
}

std::shared_ptr<tween::Tween> AttackAnimation::Path(engine::Transform* target, int step,
                                                    std::vector<engine::Vector3> path,
                                                    float duration) const {
    return Dbg::DOLocalPathDbg(target, Label() + " (" + std::to_string(step) + ")",
                               std::move(path), duration, tween::PathType::CubicBezier,
                               tween::PathMode::Full3D, 10, std::nullopt);
}

void AttackAnimation::OnDestroy() {
    // Set before the kills, because completing a sequence can still fire its hits, and Hit checks
    // this flag.
    _destroyed = true;
    // Completed, so that a Play awaiting them ends; the hits do nothing any more.
    auto sequences = std::move(_sequences);
    // Looping over a local list keeps the loop valid if a callback run by the kill calls
    // NewSequence.
    for (const auto& sequence : sequences) {
        if (sequence->IsActive()) sequence->Kill(true);
    }
}

}  // namespace kestrune::ui
