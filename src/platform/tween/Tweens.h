#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/Tweener.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace tween {

// The tween library's entry points: the generic factories, kill by target or id, the error
// handler, and the per-frame update.
//
// Every tween made is kept here until it is killed (a completed tween with auto-kill off stays
// until killed). Update runs once per frame in the engine's PlayerLoop Tweens phase; the hook is
// added when the first tween is made, and again after an Application ended (which clears the
// player loop): the tweens of the engine that ended are dropped with its hook, without
// callbacks. Tweens are
// updated in the order they were made; one made during an update first moves in the next.
// Main thread only.
class Tweens {
public:
    using ErrorHandler = std::function<void(const std::string& label, std::exception_ptr error)>;

    // A tween of a value through a getter and a setter, from the value the getter gives when
    // the tween first plays to `endValue`.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter,
                                          T endValue, float duration) {
        return Make<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    }
    // Only the alpha of the colour moves; red, green and blue keep their current values.
    static std::shared_ptr<Tweener<engine::Color>> ToAlpha(
        std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
        float endAlpha, float duration);
    // A rotation towards Euler angles (degrees), turning as `mode` says.
    static std::shared_ptr<Tweener<engine::Quaternion>> ToRotation(
        std::function<engine::Quaternion()> getter, std::function<void(engine::Quaternion)> setter,
        engine::Vector3 endEulerAngles, float duration, RotateMode mode = RotateMode::Fast);
    // A move along a path from the current value through `waypoints` (see PathTween).
    static std::shared_ptr<Tweener<engine::Vector3>> ToPath(
        std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
        std::vector<engine::Vector3> waypoints, float duration, PathType type = PathType::Linear,
        int resolution = 10, PathMode mode = PathMode::Full3D);
    // A shake around the current value that ends where it began (see PunchTween).
    static std::shared_ptr<Tweener<engine::Vector3>> Punch(
        std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
        engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // A float running from `from` to `to`, handed to `onValue` at every step.
    static std::shared_ptr<Tweener<float>> Float(float from, float to, float duration,
                                                 std::function<void(float)> onValue);
    // Calls `callback` once after `delay` seconds (unscaled time when ignoreTimeScale): a
    // sequence of one interval whose step-complete callback it is, so added loops call it at
    // the end of every loop. Killing it before then cancels the call. A null callback does
    // nothing when the time comes.
    static std::shared_ptr<Sequence> DelayedCall(float delay, std::function<void()> callback,
                                                 bool ignoreTimeScale = true);

    // Kill root tweens (not nested ones) whose target or id matches, or all of them; with
    // `complete` each is completed first. Return how many were killed.
    static int Kill(const engine::Object* target, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);

    // Who hears of a tween that failed (a callback, getter or setter threw; a shortcut's target
    // was destroyed), with the tween's debug label (that of the innermost labelled tween, or of
    // the nearest enclosing sequence). The tween is killed after the report. Null restores the
    // default, which logs an engine exception naming the label.
    static void SetErrorHandler(ErrorHandler handler);

    // The per-frame step: every playing root tween moves by this frame's delta time (unscaled
    // for independent ones). The Tweens hook of the player loop calls it; a host that steps
    // tweens by hand (a benchmark) may call it after engine::Time::BeginFrame.
    static void Update();

    // Makes a tween of type T (a Tween subclass whose constructor takes detail::TweenKey first)
    // and keeps it for the per-frame update. For tween kinds of the library's own.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto tween = std::make_shared<T>(detail::TweenKey{}, std::forward<Args>(args)...);
        Register(tween);
        return tween;
    }

private:
    friend class Sequence;
    friend class Tween;
    template <class T>
    friend class Tweener;

    static void Register(std::shared_ptr<Tween> tween);
    // Lives in the update hook's closure; the player loop dropping the hook (the engine ended)
    // calls DropAll.
    struct HookToken;
    // Every tween stops and the list lets go of it, without callbacks.
    static void DropAll();
    static void Report(const std::string& label, std::exception_ptr error);
    // Runs `body` on behalf of `root`: a failure is reported and kills the root.
    static void Guard(Tween& root, const std::function<void()>& body);
    // A root tween was killed or went into a sequence: the next Compact has work to do.
    static void NoteLeaving();
    // Drops the tweens that left the per-frame update; walks the list only after NoteLeaving.
    static void Compact();
};

}  // namespace tween
