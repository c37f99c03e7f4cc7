/*
 * Each shortcut ties one property of a Transform to a tween through a pair of functions, one
 * reading and one writing. RequireTarget turns the raw pointer into a ref once, when the tween is
 * made, and LiveTarget resolves that ref again at every read and write, so the closures hold no
 * raw pointer. The helpers in the unnamed namespace build the tween and call SetTarget on it; the
 * public functions choose the property, the axis and the name handed to the target checks.
 */
#include "platform/tween/TransformShortcuts.h"

#include "platform/engine/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/detail/TargetAccess.h"

#include <utility>

namespace tween {
namespace {

using detail::LiveTarget;
using detail::RequireTarget;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// These fix the exact signatures: a const getter returning by value and a setter taking its
// argument by value. A Transform method taking a const reference, for instance, would not convert
// to Setter.
template <class V>
using Getter = V (Transform::*)() const;
template <class V>
using Setter = void (Transform::*)(V);

// The getter and setter of one property of a live transform.
template <class V>
std::function<V()> Reader(const engine::Ref<Transform>& ref, const char* name, Getter<V> get) {
    // Everything is captured by value because the closure outlives this call inside the tween. For
    // `name` that copies just the pointer, so the text must live as long as the tween; the callers
    // here pass string literals.
    return [ref, name, get] { return (LiveTarget(ref, name).*get)(); };
}

template <class V>
std::function<void(V)> Writer(const engine::Ref<Transform>& ref, const char* name, Setter<V> set) {
    // The inner parentheses are needed, since a call binds tighter than `.*`.
    return [ref, name, set](V value) { (LiveTarget(ref, name).*set)(value); };
}

std::shared_ptr<Tweener<Vector3>> VectorTween(Transform* target, const char* name,
                                              Getter<Vector3> get, Setter<Vector3> set,
                                              Vector3 endValue, float duration) {
    const auto ref = RequireTarget(target, name);
    auto tween =
        Tweens::To<Vector3>(Reader(ref, name, get), Writer(ref, name, set), endValue, duration);
    // The closures work through the ref; the tween is given the raw pointer separately, as its
    // target.
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Tweener<Vector3>> AxisTween(Transform* target, const char* name,
                                            Getter<Vector3> get, Setter<Vector3> set,
                                            AxisConstraint axis, float endValue, float duration,
                                            bool snapping) {
    // OnAxis makes a vector out of the single number, and SetAxis must get the same axis, because
    // the caller supplied no end value for the other two components. Snapping is set last, on the
    // tween that SetAxis returns.
    return VectorTween(target, name, get, set, OnAxis(axis, endValue), duration)
        ->SetAxis(axis)
        ->SetSnapping(snapping);
}

// Getter and setter are used in matching pairs. Reading one property and writing another, such as
// position with SetLocalPosition, would take the start from one and apply the result to the other.
// The declared pointer types would also pick the right overload if a method had several.
constexpr Getter<Vector3> kScale = &Transform::localScale;
constexpr Setter<Vector3> kSetScale = &Transform::SetLocalScale;
constexpr Getter<Vector3> kPosition = &Transform::position;
constexpr Setter<Vector3> kSetPosition = &Transform::SetPosition;
constexpr Getter<Vector3> kLocalPosition = &Transform::localPosition;
constexpr Setter<Vector3> kSetLocalPosition = &Transform::SetLocalPosition;

// Separate from VectorTween because the two ends differ in type: the property is a quaternion,
// while the end is given as Euler angles.
std::shared_ptr<Tweener<Quaternion>> RotateTween(Transform* target, const char* name,
                                                 Getter<Quaternion> get, Setter<Quaternion> set,
                                                 Vector3 endValue, float duration,
                                                 RotateMode mode) {
    const auto ref = RequireTarget(target, name);
    auto tween = Tweens::ToRotation(Reader(ref, name, get), Writer(ref, name, set), endValue,
                                    duration, mode);
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Tweener<Vector3>> PathAlong(Transform* target, const char* name,
                                            Getter<Vector3> get, Setter<Vector3> set,
                                            std::vector<Vector3> path, float duration,
                                            PathType pathType, PathMode pathMode, int resolution) {
    const auto ref = RequireTarget(target, name);
    // ToPath takes the resolution before the path mode, the reverse of this helper's own parameter
    // order.
    auto tween = Tweens::ToPath(Reader(ref, name, get), Writer(ref, name, set), std::move(path),
                                duration, pathType, resolution, pathMode);
    tween->SetTarget(target);
    return tween;
}

// Takes finished functions instead of member pointers, because DOPunchRotation supplies lambdas of
// its own. It does not call RequireTarget, so each caller does that before building them.
std::shared_ptr<Tweener<Vector3>> PunchOf(Transform* target, std::function<Vector3()> get,
                                          std::function<void(Vector3)> set, Vector3 punch,
                                          float duration, int vibrato, float elasticity) {
    auto tween =
        Tweens::Punch(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
    tween->SetTarget(target);
    return tween;
}

}  // namespace

std::shared_ptr<Tweener<Vector3>> DOScale(Transform* target, Vector3 endValue, float duration) {
    return VectorTween(target, "DOScale", kScale, kSetScale, endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform* target, float endValue, float duration) {
    // One factor for all three axes: 2 becomes {2, 2, 2}.
    return VectorTween(target, "DOScale", kScale, kSetScale, {endValue, endValue, endValue},
                       duration);
}

std::shared_ptr<Tweener<Vector3>> DOScaleX(Transform* target, float endValue, float duration) {
    // The scale shortcuts have no snapping parameter, so the axis ones pass false.
    return AxisTween(target, "DOScaleX", kScale, kSetScale, AxisConstraint::X, endValue, duration,
                     false);
}

std::shared_ptr<Tweener<Vector3>> DOScaleY(Transform* target, float endValue, float duration) {
    return AxisTween(target, "DOScaleY", kScale, kSetScale, AxisConstraint::Y, endValue, duration,
                     false);
}

std::shared_ptr<Tweener<Vector3>> DOScaleZ(Transform* target, float endValue, float duration) {
    return AxisTween(target, "DOScaleZ", kScale, kSetScale, AxisConstraint::Z, endValue, duration,
                     false);
}

std::shared_ptr<Tweener<Vector3>> DOMove(Transform* target, Vector3 endValue, float duration,
                                         bool snapping) {
    // Snapping is set here because VectorTween serves the scale shortcuts too and has no parameter
    // for it.
    return VectorTween(target, "DOMove", kPosition, kSetPosition, endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector3>> DOMoveX(Transform* target, float endValue, float duration,
                                          bool snapping) {
    return AxisTween(target, "DOMoveX", kPosition, kSetPosition, AxisConstraint::X, endValue,
                     duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DOMoveY(Transform* target, float endValue, float duration,
                                          bool snapping) {
    return AxisTween(target, "DOMoveY", kPosition, kSetPosition, AxisConstraint::Y, endValue,
                     duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DOMoveZ(Transform* target, float endValue, float duration,
                                          bool snapping) {
    return AxisTween(target, "DOMoveZ", kPosition, kSetPosition, AxisConstraint::Z, endValue,
                     duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* target, Vector3 endValue, float duration,
                                              bool snapping) {
    // Start and end both belong to localPosition here, so an end value meant for DOMove can't
    // simply be passed on to this one.
    return VectorTween(target, "DOLocalMove", kLocalPosition, kSetLocalPosition, endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMoveX(Transform* target, float endValue, float duration,
                                               bool snapping) {
    return AxisTween(target, "DOLocalMoveX", kLocalPosition, kSetLocalPosition, AxisConstraint::X,
                     endValue, duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMoveY(Transform* target, float endValue, float duration,
                                               bool snapping) {
    return AxisTween(target, "DOLocalMoveY", kLocalPosition, kSetLocalPosition, AxisConstraint::Y,
                     endValue, duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMoveZ(Transform* target, float endValue, float duration,
                                               bool snapping) {
    return AxisTween(target, "DOLocalMoveZ", kLocalPosition, kSetLocalPosition, AxisConstraint::Z,
                     endValue, duration, snapping);
}

std::shared_ptr<Tweener<Quaternion>> DORotate(Transform* target, Vector3 endValue, float duration,
                                              RotateMode mode) {
    // The angles are in degrees. With RotateMode::Fast a turn from 350 to 10 on one axis goes 20
    // forward, not 340 back, because RotationTween shortens each axis on its own.
    return RotateTween(target, "DORotate", &Transform::rotation, &Transform::SetRotation, endValue,
                       duration, mode);
}

std::shared_ptr<Tweener<Quaternion>> DOLocalRotate(Transform* target, Vector3 endValue,
                                                   float duration, RotateMode mode) {
    return RotateTween(target, "DOLocalRotate", &Transform::localRotation,
                       &Transform::SetLocalRotation, endValue, duration, mode);
}

std::shared_ptr<Tweener<Vector3>> DOPath(Transform* target, std::vector<Vector3> path,
                                         float duration, PathType pathType, PathMode pathMode,
                                         int resolution) {
    // The waypoints are taken by value and moved all the way down, so a caller that passes a named
    // vector keeps its own copy. For a cubic Bézier path their number must be a multiple of three,
    // or PathTween's constructor throws.
    return PathAlong(target, "DOPath", kPosition, kSetPosition, std::move(path), duration, pathType,
                     pathMode, resolution);
}

std::shared_ptr<Tweener<Vector3>> DOLocalPath(Transform* target, std::vector<Vector3> path,
                                              float duration, PathType pathType, PathMode pathMode,
                                              int resolution) {
    // Waypoints are values of localPosition here, as is the start that the path reads from the
    // target.
    return PathAlong(target, "DOLocalPath", kLocalPosition, kSetLocalPosition, std::move(path),
                     duration, pathType, pathMode, resolution);
}

std::shared_ptr<Tweener<Vector3>> DOPunchPosition(Transform* target, Vector3 punch, float duration,
                                                  int vibrato, float elasticity, bool snapping) {
    const auto ref = RequireTarget(target, "DOPunchPosition");
    // Despite the plain name this shakes localPosition, not position. With duration 0.5 and
    // vibrato 10 there are 5 swings.
    return PunchOf(target, Reader(ref, "DOPunchPosition", kLocalPosition),
                   Writer(ref, "DOPunchPosition", kSetLocalPosition), punch, duration, vibrato,
                   elasticity)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector3>> DOPunchScale(Transform* target, Vector3 punch, float duration,
                                               int vibrato, float elasticity) {
    const auto ref = RequireTarget(target, "DOPunchScale");
    // The punch is added to the scale, not multiplied: a scale of 1 punched by 0.5 peaks at 1.5,
    // and with 5 swings and elasticity 1 then swings back to 0.625.
    return PunchOf(target, Reader(ref, "DOPunchScale", kScale),
                   Writer(ref, "DOPunchScale", kSetScale), punch, duration, vibrato, elasticity);
}

std::shared_ptr<Tweener<Vector3>> DOPunchRotation(Transform* target, Vector3 punch, float duration,
                                                  int vibrato, float elasticity) {
    // Being constexpr, the name can be used inside the lambdas without a capture; an ordinary
    // local pointer would have to be listed.
    constexpr const char* kName = "DOPunchRotation";
    const auto ref = RequireTarget(target, kName);
    // Shaken as Euler angles around the start, written back as a rotation.
    auto get = [ref] { return LiveTarget(ref, kName).localEulerAngles(); };
    // The three angles are plain numbers here, each moving on its own with no shortening of the
    // turn: a start of 10 punched by 30 is written as 40 at the peak. Reader and Writer don't fit,
    // as their value types must match the Transform methods exactly.
    auto set = [ref](Vector3 euler) { LiveTarget(ref, kName).SetLocalEulerAngles(euler); };
    return PunchOf(target, get, set, punch, duration, vibrato, elasticity);
}

}  // namespace tween
