/*
 * Starts labelled property tweens that throw an error with the shortcut's name and label once
 * their target is gone. A public call picks a property struct and a builder, which wraps the
 * target in a weak Capture, makes a getter and setter from it and hands both to the tween library.
 * Labelled then attaches target and label, and snapping or axis limits are chained on the result.
 * The anchor jump is instead a sequence of two tweens sharing one JumpCapture, with a height drift
 * added on update. The target is checked when a getter or setter runs, not when the tween is
 * built.
 */
#include "core/tweens/DebugTweenShortcutExtensions.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace vornhald::debugging::tweens {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using tween::AxisConstraint;
using tween::Sequence;
using tween::Tweener;
using tween::Tweens;

// What a shortcut captures: its target, held weakly so that a destroyed one reads as missing,
// and what the error says when it does.
template <class T>
class Capture {
public:
    // Keeps the `member` pointer without copying its text, so the text must outlive the capture,
    // as a string literal does. `info` is owned by the capture.
    Capture(T* target, const char* member, std::string info)
        : target_(target), member_(member), info_(std::move(info)) {}

    // Reads and writes of the tweened values pass through here, so a target destroyed halfway is
    // noticed at the next access. Use the reference at once and don't store it, as the capture
    // doesn't keep the object alive. For DOFade with the label "hud" the error reads "DOFade tween
    // target fail! info: hud".
    T& Live() const {
        T* object = target_.get();
        if (object == nullptr) {
            throw std::runtime_error(std::string(member_) + " tween target fail! info: " + info_);
        }
        return *object;
    }

private:
    engine::Ref<T> target_;
    const char* member_;
    std::string info_;
};

// The animated properties: what they sit on, their value type, how they are read and written.
struct LocalScale {
    using Target = Transform;
    using Value = Vector3;
    // The builders call Get and Set on the type itself, so no instance of a property struct is
    // needed. A new property must supply Target, Value, Get and Set under these names.
    static Value Get(const Target& t) { return t.localScale(); }
    static void Set(Target& t, Value v) { t.SetLocalScale(v); }
};
// World space, where LocalPosition below is relative to the parent. Swapping the two still
// compiles, since both work on a Transform and a Vector3, but sends parented objects elsewhere.
struct Position {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Target& t) { return t.position(); }
    static void Set(Target& t, Value v) { t.SetPosition(v); }
};
struct LocalPosition {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Target& t) { return t.localPosition(); }
    static void Set(Target& t, Value v) { t.SetLocalPosition(v); }
};
// The value is a Quaternion while the rotate shortcuts take a Vector3 end value. Both rotation
// structs therefore go through RotateTween, as PropertyTween wants an end value of type P::Value.
struct Rotation {
    using Target = Transform;
    using Value = Quaternion;
    static Value Get(const Target& t) { return t.rotation(); }
    static void Set(Target& t, Value v) { t.SetRotation(v); }
};
struct LocalRotation {
    using Target = Transform;
    using Value = Quaternion;
    static Value Get(const Target& t) { return t.localRotation(); }
    static void Set(Target& t, Value v) { t.SetLocalRotation(v); }
};
// Alpha is a float of its own here, so a plain PropertyTween can fade it. The colour structs below
// need FadeTween to change alpha alone.
struct GroupAlpha {
    using Target = engine::CanvasGroup;
    using Value = float;
    static Value Get(const Target& t) { return t.alpha(); }
    static void Set(Target& t, Value v) { t.SetAlpha(v); }
};
struct GraphicColor {
    using Target = engine::Graphic;
    using Value = Color;
    static Value Get(const Target& t) { return t.color(); }
    static void Set(Target& t, Value v) { t.SetColor(v); }
};
struct MaterialColor {
    using Target = engine::Material;
    using Value = Color;
    static Value Get(const Target& t) { return t.color(); }
    static void Set(Target& t, Value v) { t.SetColor(v); }
};
struct SpriteColor {
    using Target = engine::SpriteRenderer;
    using Value = Color;
    static Value Get(const Target& t) { return t.color(); }
    static void Set(Target& t, Value v) { t.SetColor(v); }
};
struct OrthoSize {
    using Target = engine::Camera;
    using Value = float;
    static Value Get(const Target& t) { return t.orthographicSize(); }
    static void Set(Target& t, Value v) { t.SetOrthographicSize(v); }
};
struct SizeDelta {
    using Target = RectTransform;
    using Value = Vector2;
    static Value Get(const Target& t) { return t.sizeDelta(); }
    static void Set(Target& t, Value v) { t.SetSizeDelta(v); }
};
struct AnchoredPosition {
    using Target = RectTransform;
    using Value = Vector2;
    static Value Get(const Target& t) { return t.anchoredPosition(); }
    static void Set(Target& t, Value v) { t.SetAnchoredPosition(v); }
};
struct NormalizedPosition {
    using Target = engine::ScrollRect;
    using Value = Vector2;
    static Value Get(const Target& t) { return t.normalizedPosition(); }
    static void Set(Target& t, Value v) { t.SetNormalizedPosition(v); }
};
// Exposes one scroll axis as a float, so its tween needs no axis constraint, unlike
// AnchorAxisTween, which narrows a Vector2.
struct HorizontalNormalizedPosition {
    using Target = engine::ScrollRect;
    using Value = float;
    static Value Get(const Target& t) { return t.horizontalNormalizedPosition(); }
    static void Set(Target& t, Value v) { t.SetHorizontalNormalizedPosition(v); }
};
struct VerticalNormalizedPosition {
    using Target = engine::ScrollRect;
    using Value = float;
    static Value Get(const Target& t) { return t.verticalNormalizedPosition(); }
    static void Set(Target& t, Value v) { t.SetVerticalNormalizedPosition(v); }
};

// The getter and setter handed to the tween library, sharing one capture.
template <class P>
struct Access {
    // The function owns a share of the capture, so it stays usable after the builder that made it
    // has returned.
    std::function<typename P::Value()> get;
    std::function<void(typename P::Value)> set;
};

// P cannot be deduced from the arguments, so callers name the property, and a pointer to a derived
// class converts to P::Target. The label is copied into the capture, which leaves the caller's
// string whole for Labelled.
template <class P>
Access<P> AccessOf(typename P::Target* target, const char* member, const std::string& info) {
    auto capture = std::make_shared<const Capture<typename P::Target>>(target, member, info);
    return {[capture] { return P::Get(capture->Live()); },
            [capture](typename P::Value value) { P::Set(capture->Live(), value); }};
}

// Hands back the same tween with its static type kept, so callers can go on chaining calls such as
// SetAxis and SetSnapping.
template <class TweenT>
std::shared_ptr<TweenT> Labelled(std::shared_ptr<TweenT> tween, const engine::Object* target,
                                 std::string info) {
    tween->SetTarget(target);
    tween->SetDebugLabel(std::move(info));
    return tween;
}

// Only the end value is passed on; the start value has to come from the getter, so it is what the
// property holds when the library reads it.
template <class P>
std::shared_ptr<Tweener<typename P::Value>> PropertyTween(typename P::Target* target,
                                                          const char* member, std::string info,
                                                          typename P::Value endValue,
                                                          float duration) {
    // Must come before `info` is moved into Labelled. After the move the string's content is
    // unspecified, and the error text would lose its label.
    const auto access = AccessOf<P>(target, member, info);
    return Labelled(Tweens::To<typename P::Value>(access.get, access.set, endValue, duration),
                    target, std::move(info));
}

// The end value is a single alpha, but the getter and setter still exchange whole colours. The
// error name is fixed to DOFade, so overloads sharing it are told apart by their label.
template <class P>
std::shared_ptr<Tweener<Color>> FadeTween(typename P::Target* target, std::string info,
                                          float endValue, float duration) {
    const auto access = AccessOf<P>(target, "DOFade", info);
    return Labelled(Tweens::ToAlpha(access.get, access.set, endValue, duration), target,
                    std::move(info));
}

// Narrows a Vector3 property to one axis. The same `axis` must feed both OnAxis and SetAxis: the
// first places the number in the end vector, the second keeps the tween off the other two
// components.
template <class P>
std::shared_ptr<Tweener<Vector3>> AxisTween(Transform* target, const char* member, std::string info,
                                            AxisConstraint axis, float endValue, float duration,
                                            bool snapping) {
    return PropertyTween<P>(target, member, std::move(info), tween::OnAxis(axis, endValue),
                            duration)
        ->SetAxis(axis)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector2>> AnchorAxisTween(RectTransform* target, const char* member,
                                                  std::string info, AxisConstraint axis,
                                                  float endValue, float duration, bool snapping) {
    // The zero is only filler. For Y and 40 the end is {0, 40}, and without SetAxis below x would
    // be driven to 0 as well. Anything but X is treated as Y, so callers must pass one of those
    // two.
    const Vector2 end =
        axis == AxisConstraint::X ? Vector2{endValue, 0.0f} : Vector2{0.0f, endValue};
    return PropertyTween<AnchoredPosition>(target, member, std::move(info), end, duration)
        ->SetAxis(axis)
        ->SetSnapping(snapping);
}

// P sets the space of the waypoints: Position reads them as world points, LocalPosition as points
// relative to the parent.
template <class P>
std::shared_ptr<Tweener<Vector3>> AlongPath(Transform* target, const char* member, std::string info,
                                            TweenPath path, float duration,
                                            tween::PathMode pathMode) {
    const auto access = AccessOf<P>(target, member, info);
    // Only the waypoints are moved out of `path`, so its type and resolution can be read in the
    // same call whatever the argument order. The resolution is limited here as well because a
    // TweenPath built by a caller has not been through PreparePath.
    return Labelled(Tweens::ToPath(access.get, access.set, std::move(path.waypoints), duration,
                                   path.type, std::max(path.resolution, 1), pathMode),
                    target, std::move(info));
}

// Gathers loose arguments into the form the TweenPath overloads take. A resolution of 0 or -3
// becomes 1, while 10 stays 10; an absent gizmo colour stays absent.
TweenPath PreparePath(std::vector<Vector3> points, tween::PathType pathType, int resolution,
                      std::optional<Color> gizmoColor) {
    return {std::move(points), pathType, std::max(resolution, 1), gizmoColor};
}

// The end value stays a Vector3 up to ToRotation, which also gets `mode` to decide how to turn
// towards it. Only the getter and setter deal in quaternions.
template <class P>
std::shared_ptr<Tweener<Quaternion>> RotateTween(Transform* target, const char* member,
                                                 std::string info, Vector3 endValue, float duration,
                                                 tween::RotateMode mode) {
    const auto access = AccessOf<P>(target, member, info);
    return Labelled(Tweens::ToRotation(access.get, access.set, endValue, duration, mode), target,
                    std::move(info));
}

// The jump's own state beside its target: where the hops started and how far the y drifts.
struct JumpCapture {
    // Stores the end point as given. Whether its y is a height or a distance is settled later, in
    // AddJumpDrift.
    JumpCapture(RectTransform* rect, std::string info, Vector2 end)
        : target(rect, "DOJumpAnchorPos", std::move(info)), endValue(end) {}

    Capture<RectTransform> target;
    Vector2 endValue;
    // Set by the hop's OnStart and read when the drift is first worked out, so the hop has to
    // start before that.
    float startPosY = 0.0f;
    // A placeholder that is replaced before the first use.
    float offsetY = -1.0f;
    // A separate flag is needed because any float, 0 and -1 included, can be a real offset.
    bool offsetYSet = false;
    // Weak: the sequence owns this capture through its callback.
    std::weak_ptr<Sequence> s;
};

// The elapsed fraction of the current loop, counted backwards on the back loops of a yoyo.
float DirectionalPercentage(const tween::Tween& tween) {
    // The argument leaves loops out, giving progress within the current loop and not over the
    // whole run.
    const float fraction = tween.ElapsedPercentage(false);
    if (tween.loopType() != tween::LoopType::Yoyo || tween.Loops() == 1) return fraction;
    // While playing, an odd count of finished loops means a back loop: after 1 loop a fraction of
    // 0.25 becomes 0.75. Once complete, the total decides: 2 loops end on a back loop, so 1
    // becomes 0 and no drift is left, while 3 loops end forwards and keep 1.
    const bool backLoop =
        tween.IsComplete() ? tween.Loops() % 2 == 0 : tween.CompletedLoops() % 2 == 1;
    return backLoop ? 1.0f - fraction : fraction;
}

// Adds the share of the height change due at this moment on top of the y the hop has just written.
// It depends on the hop rewriting y before each call; otherwise the drift of earlier updates would
// pile up.
void AddJumpDrift(JumpCapture& jump) {
    // The sequence may be gone by now, and without it there is no progress to measure.
    const auto sequence = jump.s.lock();
    if (!sequence) return;
    // Worked out once, on the first update, because the start height is unknown earlier and the
    // caller can still make the sequence relative after receiving it. From y 10 with an end y of
    // 30, the offset is 20, or 30 when relative.
    if (!jump.offsetYSet) {
        jump.offsetYSet = true;
        jump.offsetY = sequence->isRelative() ? jump.endValue.y : jump.endValue.y - jump.startPosY;
    }
    RectTransform& rect = jump.target.Live();
    Vector2 position = rect.anchoredPosition();
    // At a fraction of 0.5 OutQuad gives 0.75, so an offset of 20 adds 15. At 1 it adds the full
    // 20, which puts the rect at the end height, since the hop itself is back at its start by
    // then.
    position.y += jump.offsetY *
                  tween::Easing::Evaluate(tween::Ease::OutQuad, DirectionalPercentage(*sequence));
    rect.SetAnchoredPosition(position);
}

}  // namespace

// Works relative to the parent, so the target still follows a parent that moves during the tween.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOLocalMoveDbg(
    Transform* target, std::string info, Vector3 endValue, float duration, bool snapping) {
    return PropertyTween<LocalPosition>(target, "DOLocalMove", std::move(info), endValue, duration)
        ->SetSnapping(snapping);
}

// Only x is driven, so y and z stay free for other tweens or code, and a Y or Z shortcut can run
// beside it.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOLocalMoveXDbg(
    Transform* target, std::string info, float endValue, float duration, bool snapping) {
    return AxisTween<LocalPosition>(target, "DOLocalMoveX", std::move(info), AxisConstraint::X,
                                    endValue, duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOLocalMoveYDbg(
    Transform* target, std::string info, float endValue, float duration, bool snapping) {
    return AxisTween<LocalPosition>(target, "DOLocalMoveY", std::move(info), AxisConstraint::Y,
                                    endValue, duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOLocalMoveZDbg(
    Transform* target, std::string info, float endValue, float duration, bool snapping) {
    return AxisTween<LocalPosition>(target, "DOLocalMoveZ", std::move(info), AxisConstraint::Z,
                                    endValue, duration, snapping);
}

// Alpha has no colour around it here, so the returned tweener is of float and not of Color as in
// the other fades.
std::shared_ptr<Tweener<float>> DebugTweenShortcutExtensions::DOFadeDbg(engine::CanvasGroup* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration) {
    return PropertyTween<GroupAlpha>(target, "DOFade", std::move(info), endValue, duration);
}

std::shared_ptr<Tweener<Color>> DebugTweenShortcutExtensions::DOFadeDbg(engine::Graphic* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration) {
    return FadeTween<GraphicColor>(target, std::move(info), endValue, duration);
}

// Uses the same property as the Graphic overload, so a fade started through either one writes the
// same colour.
std::shared_ptr<Tweener<Color>> DebugTweenShortcutExtensions::DOFadeDbg(engine::Image* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration) {
    return FadeTween<GraphicColor>(target, std::move(info), endValue, duration);
}

std::shared_ptr<Tweener<Color>> DebugTweenShortcutExtensions::DOFadeDbg(engine::Material* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration) {
    return FadeTween<MaterialColor>(target, std::move(info), endValue, duration);
}

std::shared_ptr<Tweener<Color>> DebugTweenShortcutExtensions::DOFadeDbg(
    engine::SpriteRenderer* target, std::string info, float endValue, float duration) {
    return FadeTween<SpriteColor>(target, std::move(info), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOScaleDbg(Transform* target,
                                                                           std::string info,
                                                                           Vector3 endValue,
                                                                           float duration) {
    return PropertyTween<LocalScale>(target, "DOScale", std::move(info), endValue, duration);
}

// Puts one factor on all three axes: 1.5 becomes {1.5, 1.5, 1.5}, so a target that was stretched
// ends up uniform.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOScaleDbg(Transform* target,
                                                                           std::string info,
                                                                           float endValue,
                                                                           float duration) {
    return PropertyTween<LocalScale>(target, "DOScale", std::move(info),
                                     {endValue, endValue, endValue}, duration);
}

// The final `false` turns snapping off. Whole-number steps would leave nothing between a scale of
// 1 and 2.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOScaleXDbg(Transform* target,
                                                                            std::string info,
                                                                            float endValue,
                                                                            float duration) {
    return AxisTween<LocalScale>(target, "DOScaleX", std::move(info), AxisConstraint::X, endValue,
                                 duration, false);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOScaleYDbg(Transform* target,
                                                                            std::string info,
                                                                            float endValue,
                                                                            float duration) {
    return AxisTween<LocalScale>(target, "DOScaleY", std::move(info), AxisConstraint::Y, endValue,
                                 duration, false);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOScaleZDbg(Transform* target,
                                                                            std::string info,
                                                                            float endValue,
                                                                            float duration) {
    return AxisTween<LocalScale>(target, "DOScaleZ", std::move(info), AxisConstraint::Z, endValue,
                                 duration, false);
}

// The end point is fixed in the world, whatever the parent does meanwhile, because each step
// writes the world position.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOMoveDbg(
    Transform* target, std::string info, Vector3 endValue, float duration, bool snapping) {
    return PropertyTween<Position>(target, "DOMove", std::move(info), endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOMoveXDbg(
    Transform* target, std::string info, float endValue, float duration, bool snapping) {
    return AxisTween<Position>(target, "DOMoveX", std::move(info), AxisConstraint::X, endValue,
                               duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOMoveYDbg(
    Transform* target, std::string info, float endValue, float duration, bool snapping) {
    return AxisTween<Position>(target, "DOMoveY", std::move(info), AxisConstraint::Y, endValue,
                               duration, snapping);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOMoveZDbg(
    Transform* target, std::string info, float endValue, float duration, bool snapping) {
    return AxisTween<Position>(target, "DOMoveZ", std::move(info), AxisConstraint::Z, endValue,
                               duration, snapping);
}

// The TweenPath made by PreparePath selects the other overload, so this does not call itself. The
// waypoints are moved along the way and not copied.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOPathDbg(
    Transform* target, std::string info, std::vector<Vector3> path, float duration,
    tween::PathType pathType, tween::PathMode pathMode, int resolution,
    std::optional<Color> gizmoColor) {
    return DOPathDbg(target, std::move(info),
                     PreparePath(std::move(path), pathType, resolution, gizmoColor), duration,
                     pathMode);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOLocalPathDbg(
    Transform* target, std::string info, std::vector<Vector3> path, float duration,
    tween::PathType pathType, tween::PathMode pathMode, int resolution,
    std::optional<Color> gizmoColor) {
    return DOLocalPathDbg(target, std::move(info),
                          PreparePath(std::move(path), pathType, resolution, gizmoColor), duration,
                          pathMode);
}

std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOPathDbg(
    Transform* target, std::string info, TweenPath path, float duration, tween::PathMode pathMode) {
    return AlongPath<Position>(target, "DOPath", std::move(info), std::move(path), duration,
                               pathMode);
}

// The same waypoints land elsewhere than in DOPathDbg: {0, 0, 0} is the parent's origin here and
// the world's origin there.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOLocalPathDbg(
    Transform* target, std::string info, TweenPath path, float duration, tween::PathMode pathMode) {
    return AlongPath<LocalPosition>(target, "DOLocalPath", std::move(info), std::move(path),
                                    duration, pathMode);
}

// Drives all four channels, alpha included. Running it beside a DOFade on the same graphic makes
// both write alpha.
std::shared_ptr<Tweener<Color>> DebugTweenShortcutExtensions::DOColorDbg(engine::Graphic* target,
                                                                         std::string info,
                                                                         Color endValue,
                                                                         float duration) {
    return PropertyTween<GraphicColor>(target, "DOColor", std::move(info), endValue, duration);
}

std::shared_ptr<Tweener<Color>> DebugTweenShortcutExtensions::DOColorDbg(engine::Image* target,
                                                                         std::string info,
                                                                         Color endValue,
                                                                         float duration) {
    return PropertyTween<GraphicColor>(target, "DOColor", std::move(info), endValue, duration);
}

// Changes the size value alone and leaves the camera's projection mode as it is.
std::shared_ptr<Tweener<float>> DebugTweenShortcutExtensions::DOOrthoSizeDbg(engine::Camera* target,
                                                                             std::string info,
                                                                             float endValue,
                                                                             float duration) {
    return PropertyTween<OrthoSize>(target, "DOOrthoSize", std::move(info), endValue, duration);
}

std::shared_ptr<Tweener<Vector2>> DebugTweenShortcutExtensions::DOSizeDeltaDbg(
    RectTransform* target, std::string info, Vector2 endValue, float duration, bool snapping) {
    return PropertyTween<SizeDelta>(target, "DOSizeDelta", std::move(info), endValue, duration)
        ->SetSnapping(snapping);
}

// Drives x and y together. Use the X or Y variant when another tween owns the other axis, or the
// two will overwrite each other.
std::shared_ptr<Tweener<Vector2>> DebugTweenShortcutExtensions::DOAnchorPosDbg(
    RectTransform* target, std::string info, Vector2 endValue, float duration, bool snapping) {
    return PropertyTween<AnchoredPosition>(target, "DOAnchorPos", std::move(info), endValue,
                                           duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector2>> DebugTweenShortcutExtensions::DOAnchorPosXDbg(
    RectTransform* target, std::string info, float endValue, float duration, bool snapping) {
    return AnchorAxisTween(target, "DOAnchorPosX", std::move(info), AxisConstraint::X, endValue,
                           duration, snapping);
}

std::shared_ptr<Tweener<Vector2>> DebugTweenShortcutExtensions::DOAnchorPosYDbg(
    RectTransform* target, std::string info, float endValue, float duration, bool snapping) {
    return AnchorAxisTween(target, "DOAnchorPosY", std::move(info), AxisConstraint::Y, endValue,
                           duration, snapping);
}

// Splits the motion between two tweens on one rect: `move` carries x across, `hop` bounces y, and
// the update callback adds the gradual change towards the end height. Access to a destroyed target
// throws under the name DOJumpAnchorPos from whichever of the three meets it first.
std::shared_ptr<Sequence> DebugTweenShortcutExtensions::DOJumpAnchorPosDbg(
    RectTransform* target, std::string info, Vector2 endValue, float jumpPower, int numJumps,
    float duration, bool snapping) {
    // Zero or negative counts become one jump, which also keeps the division below from dividing
    // by zero.
    const int jumps = std::max(numJumps, 1);
    // The label is copied here because the sequence still needs it further down.
    auto jump = std::make_shared<JumpCapture>(target, info, endValue);
    auto s = Sequence::Create();
    // Must be set before the first update, or AddJumpDrift would find no sequence and the rect
    // would never change height for good.
    jump->s = s;

    // Both tweens share this pair. Each reads and writes a whole Vector2, so their axis limits are
    // what keeps them from overwriting each other.
    auto get = [jump] { return jump->target.Live().anchoredPosition(); };
    auto set = [jump](Vector2 value) { jump->target.Live().SetAnchoredPosition(value); };
    // A jump is one leg up and one leg down, hence twice as many yoyo loops: 3 jumps in 3 seconds
    // make 6 legs of 0.5 s. The even count brings y back to where it began. OutQuad slows the rise
    // and, played backwards, speeds up the fall. The start height is recorded in OnStart because
    // the rect may move between this call and the first play.
    auto hop =
        Tweens::To<Vector2>(get, set, Vector2{0.0f, jumpPower},
                            duration / static_cast<float>(jumps * 2))
            ->SetRelative()
            ->SetAxis(AxisConstraint::Y)
            ->SetSnapping(snapping)
            ->SetEase(tween::Ease::OutQuad)
            ->SetLoops(jumps * 2, tween::LoopType::Yoyo)
            ->OnStart([jump] { jump->startPosY = jump->target.Live().anchoredPosition().y; });
    // One linear pass over the full duration, so x advances evenly while the hops repeat. The 0
    // for y is filler, as the tween is limited to x.
    auto move = Tweens::To<Vector2>(get, set, Vector2{endValue.x, 0.0f}, duration)
                    ->SetAxis(AxisConstraint::X)
                    ->SetSnapping(snapping)
                    ->SetEase(tween::Ease::Linear);

    // Append must come first, since Join starts the hop at the same time as the tween added last.
    // Both run for `duration`, so they end together.
    s->Append(move)->Join(hop)->SetTarget(static_cast<const engine::Object*>(target));
    // This ease shapes the time of the sequence as a whole, on top of the eases of its two tweens.
    s->SetEase(tween::kDefaultEase);
    s->SetDebugLabel(std::move(info));
    // The callback shares ownership of the jump state, which keeps it alive after this function
    // returns.
    s->OnUpdate([jump] { AddJumpDrift(*jump); });
    return s;
}

// Drives both scroll axes at once and passes the end value on as given, without limiting it to the
// range 0 to 1.
std::shared_ptr<Tweener<Vector2>> DebugTweenShortcutExtensions::DONormalizedPosDbg(
    engine::ScrollRect* target, std::string info, Vector2 endValue, float duration, bool snapping) {
    return PropertyTween<NormalizedPosition>(target, "DONormalizedPos", std::move(info), endValue,
                                             duration)
        ->SetSnapping(snapping);
}

// Writes only the horizontal value, so it can run beside the vertical shortcut below.
std::shared_ptr<Tweener<float>> DebugTweenShortcutExtensions::DOHorizontalNormalizedPosDbg(
    engine::ScrollRect* target, std::string info, float endValue, float duration, bool snapping) {
    return PropertyTween<HorizontalNormalizedPosition>(target, "DOHorizontalNormalizedPos",
                                                       std::move(info), endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<float>> DebugTweenShortcutExtensions::DOVerticalNormalizedPosDbg(
    engine::ScrollRect* target, std::string info, float endValue, float duration, bool snapping) {
    return PropertyTween<VerticalNormalizedPosition>(target, "DOVerticalNormalizedPos",
                                                     std::move(info), endValue, duration)
        ->SetSnapping(snapping);
}

// Turns the target in world space; DOLocalRotateDbg below takes the same arguments relative to the
// parent.
std::shared_ptr<Tweener<Quaternion>> DebugTweenShortcutExtensions::DORotateDbg(
    Transform* target, std::string info, Vector3 endValue, float duration, tween::RotateMode mode) {
    return RotateTween<Rotation>(target, "DORotate", std::move(info), endValue, duration, mode);
}

std::shared_ptr<Tweener<Quaternion>> DebugTweenShortcutExtensions::DOLocalRotateDbg(
    Transform* target, std::string info, Vector3 endValue, float duration, tween::RotateMode mode) {
    return RotateTween<LocalRotation>(target, "DOLocalRotate", std::move(info), endValue, duration,
                                      mode);
}

// `punch` is a push away from the current scale and not an end value: the scale swings around
// where it was and settles there again.
std::shared_ptr<Tweener<Vector3>> DebugTweenShortcutExtensions::DOPunchScaleDbg(
    Transform* target, std::string info, Vector3 punch, float duration, int vibrato,
    float elasticity) {
    // The negated test also catches NaN, besides zero and negative durations. Callers must check
    // for null before chaining anything on the result.
    if (!(duration > 0.0f)) return nullptr;
    const auto access = AccessOf<LocalScale>(target, "DOPunchScale", info);
    return Labelled(Tweens::Punch(access.get, access.set, punch, duration, vibrato, elasticity),
                    target, std::move(info));
}

}  // namespace vornhald::debugging::tweens
