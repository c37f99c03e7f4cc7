#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class PlayableDirector;
class RectTransform;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}  // namespace tween

namespace kestrune::ui {

// Base of the dungeon fight's attack animations: an authored timeline played by the director on
// the same object, beside a tween sequence built in code that moves the trails, whips or chains
// and fires the hits. Each hit runs the damage callback and a light haptic tap. Times are whole
// frames of 0.017 s.
//
// Template fields: "director" (the timeline director).
class AttackAnimation : public engine::Script {
public:
    using Action = std::function<void()>;

    static constexpr float FrameSeconds = 0.017f;
    static constexpr float Frames(int count) { return static_cast<float>(count) * FrameSeconds; }

    // Completes when the timeline part and the code part have both completed.
    virtual tasks::Task<void> Play();
    // Runs after the timeline part.
    virtual void OnPlayDone() {}

    // Two cubic Bezier segments, start -> center -> finish, as a path tween takes them:
    // [center, C1, C2, finish, C3, C4]; a is 100 when the flag is set, else -100.
    static std::vector<engine::Vector3> BezierPathHor(engine::Vector3 start,
                                                      engine::Vector3 center,
                                                      engine::Vector3 finish, bool down);
    static std::vector<engine::Vector3> BezierPathVert(engine::Vector3 start,
                                                       engine::Vector3 center,
                                                       engine::Vector3 finish, bool left);
    static std::vector<engine::Vector3> Join(std::vector<engine::Vector3> first,
                                             const std::vector<engine::Vector3>& second);
    static void LightVibration();

    virtual void Bind(engine::Binder& binder);

protected:
    // The timeline part: starts the director and waits, once per frame, while its time is below
    // its duration less 0.1 s; then OnPlayDone.
    tasks::Task<void> PlayTimeline();
    // The timeline part beside `sequence`.
    tasks::Task<void> PlayWith(std::shared_ptr<tween::Sequence> sequence);
    // A new sequence, killed when the object goes.
    std::shared_ptr<tween::Sequence> NewSequence();
    // Runs the damage callback (when set and the object lives), then the haptic tap.
    void Hit(const Action& damage);
    // A cubic Bezier local path of `target`, labelled "{class name} ({step})".
    std::shared_ptr<tween::Tween> Path(engine::Transform* target, int step,
                                       std::vector<engine::Vector3> path, float duration) const;
    // The class name the tween labels carry.
    virtual std::string Label() const = 0;

    void OnDestroy() override;

    engine::Ref<engine::PlayableDirector> director;

private:
    std::vector<std::shared_ptr<tween::Sequence>> _sequences;
    bool _destroyed = false;
};

}  // namespace kestrune::ui
