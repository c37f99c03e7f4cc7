/*
 * Builds tweens for properties of UI components. Each shortcut names a getter and a setter of the
 * component, and PropertyTween wraps them in closures that look the target up through LiveTarget
 * on each call, then hands them to Tweens::To. The component also becomes the tween's target, so
 * Tweens::Kill can find it. The tweens are registered on creation and run without further calls;
 * the returned pointer serves for more settings.
 */
#include "platform/tween/UiShortcuts.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/detail/TargetAccess.h"

#include <utility>

namespace tween {
namespace {

using detail::LiveTarget;
using detail::RequireTarget;
using engine::Color;
using engine::Vector2;

// A tween of one property of a live component, read and written through member functions.
template <class V, class C, class Get, class Set>
std::shared_ptr<Tweener<V>> PropertyTween(C* target, const char* name, Get get, Set set, V endValue,
                                          float duration) {
    // Comes before the tween is made, so if the check throws, nothing has been registered.
    const auto ref = RequireTarget(target, name);
    // The closures keep `name` as a bare pointer, so it must outlive the tween; the string
    // literals passed in this file do. `get` and `set` are deduced from member pointers, so an
    // overloaded accessor would need a cast at the call.
    auto tween = Tweens::To<V>([ref, name, get] { return (LiveTarget(ref, name).*get)(); },
                               [ref, name, set](V value) { (LiveTarget(ref, name).*set)(value); },
                               endValue, duration);
    // The match in Kill is by this component's address, so tweens on other components of the same
    // object are not affected.
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Tweener<Vector2>> AnchorTween(engine::RectTransform* target, const char* name,
                                              Vector2 endValue, AxisConstraint axis, float duration,
                                              bool snapping) {
    // Write snaps before it merges the axis, so only the moving component is rounded: at (10.4,
    // 7.6), an X tween that reaches 49.7 writes (50, 7.6).
    return PropertyTween<Vector2>(target, name, &engine::RectTransform::anchoredPosition,
                                  &engine::RectTransform::SetAnchoredPosition, endValue, duration)
        ->SetAxis(axis)
        ->SetSnapping(snapping);
}

}  // namespace

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(engine::RectTransform* target, Vector2 endValue,
                                              float duration, bool snapping) {
    return AnchorTween(target, "DOAnchorPos", endValue, AxisConstraint::None, duration, snapping);
}

std::shared_ptr<Tweener<Vector2>> DOAnchorPosX(engine::RectTransform* target, float endValue,
                                               float duration, bool snapping) {
    // The 0 is a placeholder that never reaches the target, as y is taken from the current
    // position at each write.
    return AnchorTween(target, "DOAnchorPosX", {endValue, 0.0f}, AxisConstraint::X, duration,
                       snapping);
}

std::shared_ptr<Tweener<Vector2>> DOAnchorPosY(engine::RectTransform* target, float endValue,
                                               float duration, bool snapping) {
    // Can run beside DOAnchorPosX on one target, since each replaces only its own component.
    // Beside DOAnchorPos, which writes both, the tween updated later wins.
    return AnchorTween(target, "DOAnchorPosY", {0.0f, endValue}, AxisConstraint::Y, duration,
                       snapping);
}

std::shared_ptr<Tweener<Vector2>> DOSizeDelta(engine::RectTransform* target, Vector2 endValue,
                                              float duration, bool snapping) {
    return PropertyTween<Vector2>(target, "DOSizeDelta", &engine::RectTransform::sizeDelta,
                                  &engine::RectTransform::SetSizeDelta, endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Color>> DOColor(engine::Graphic* target, Color endValue, float duration) {
    // Writes all four channels. If a DOFade runs on the same graphic, both set the alpha, and the
    // one made later has the last word in each frame.
    return PropertyTween<Color>(target, "DOColor", &engine::Graphic::color,
                                &engine::Graphic::SetColor, endValue, duration);
}

std::shared_ptr<Tweener<Color>> DOFade(engine::Graphic* target, float endValue, float duration) {
    // Being constexpr, it can be used in the lambdas without a capture.
    constexpr const char* kName = "DOFade";
    const auto ref = RequireTarget(target, kName);
    // Goes through ToAlpha and not PropertyTween, because the property is a whole colour of which
    // only the alpha may change.
    auto tween = Tweens::ToAlpha([ref] { return LiveTarget(ref, kName).color(); },
                                 [ref](Color value) { LiveTarget(ref, kName).SetColor(value); },
                                 endValue, duration);
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Tweener<float>> DOFade(engine::CanvasGroup* target, float endValue,
                                       float duration) {
    // The alpha is a property of its own here, so a plain float tween does and nothing has to be
    // merged.
    return PropertyTween<float>(target, "DOFade", &engine::CanvasGroup::alpha,
                                &engine::CanvasGroup::SetAlpha, endValue, duration);
}

std::shared_ptr<Tweener<float>> DOFillAmount(engine::Image* target, float endValue,
                                             float duration) {
    // The value is not clamped on this side: from 0 to 1, an ease that overshoots to a fraction of
    // 1.1 passes 1.1 to SetFillAmount.
    return PropertyTween<float>(target, "DOFillAmount", &engine::Image::fillAmount,
                                &engine::Image::SetFillAmount, endValue, duration);
}

std::shared_ptr<Tweener<float>> DOValue(engine::Slider* target, float endValue, float duration,
                                        bool snapping) {
    // With snapping, a run from 0 to 10 at fraction 0.26 sets 3 and not 2.6.
    return PropertyTween<float>(target, "DOValue", &engine::Slider::value,
                                &engine::Slider::SetValue, endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<Vector2>> DONormalizedPos(engine::ScrollRect* target, Vector2 endValue,
                                                  float duration, bool snapping) {
    // Snapping rounds to whole numbers, so from 0 to 1 a value of 0.3 is written as 0 and 0.7 as
    // 1: the view jumps and does not glide.
    return PropertyTween<Vector2>(target, "DONormalizedPos",
                                  &engine::ScrollRect::normalizedPosition,
                                  &engine::ScrollRect::SetNormalizedPosition, endValue, duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(engine::ScrollRect* target,
                                                          float endValue, float duration,
                                                          bool snapping) {
    // Uses the single-axis accessors, so this is a float tween and needs no axis restriction to
    // leave the vertical position out.
    return PropertyTween<float>(target, "DOHorizontalNormalizedPos",
                                &engine::ScrollRect::horizontalNormalizedPosition,
                                &engine::ScrollRect::SetHorizontalNormalizedPosition, endValue,
                                duration)
        ->SetSnapping(snapping);
}

std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(engine::ScrollRect* target, float endValue,
                                                        float duration, bool snapping) {
    return PropertyTween<float>(
               target, "DOVerticalNormalizedPos", &engine::ScrollRect::verticalNormalizedPosition,
               &engine::ScrollRect::SetVerticalNormalizedPosition, endValue, duration)
        ->SetSnapping(snapping);
}

}  // namespace tween
