#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace engine

namespace tween {

// Tweens of the UI components' properties. As with the transform shortcuts, each sets the
// component as the tween's target and holds it weakly: once destroyed, the next read or write
// throws std::runtime_error "<shortcut>: the tween's target was destroyed" (reported with the
// tween's label; the tween is killed). A null target is std::invalid_argument.

// Anchored position and size of a rect; the single-axis forms leave the other axis alone.
std::shared_ptr<Tweener<engine::Vector2>> DOAnchorPos(engine::RectTransform* target,
                                                      engine::Vector2 endValue, float duration,
                                                      bool snapping = false);
std::shared_ptr<Tweener<engine::Vector2>> DOAnchorPosX(engine::RectTransform* target,
                                                       float endValue, float duration,
                                                       bool snapping = false);
std::shared_ptr<Tweener<engine::Vector2>> DOAnchorPosY(engine::RectTransform* target,
                                                       float endValue, float duration,
                                                       bool snapping = false);
std::shared_ptr<Tweener<engine::Vector2>> DOSizeDelta(engine::RectTransform* target,
                                                      engine::Vector2 endValue, float duration,
                                                      bool snapping = false);

// Colour and alpha of a graphic (images and texts alike); alpha of a canvas group.
std::shared_ptr<Tweener<engine::Color>> DOColor(engine::Graphic* target, engine::Color endValue,
                                                float duration);
std::shared_ptr<Tweener<engine::Color>> DOFade(engine::Graphic* target, float endValue,
                                               float duration);
std::shared_ptr<Tweener<float>> DOFade(engine::CanvasGroup* target, float endValue, float duration);

// Fill amount of an image; value of a slider (its value event fires at every step).
std::shared_ptr<Tweener<float>> DOFillAmount(engine::Image* target, float endValue, float duration);
std::shared_ptr<Tweener<float>> DOValue(engine::Slider* target, float endValue, float duration,
                                        bool snapping = false);

// Normalised scroll position of a scroll view, both axes or one.
std::shared_ptr<Tweener<engine::Vector2>> DONormalizedPos(engine::ScrollRect* target,
                                                          engine::Vector2 endValue, float duration,
                                                          bool snapping = false);
std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(engine::ScrollRect* target,
                                                          float endValue, float duration,
                                                          bool snapping = false);
std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(engine::ScrollRect* target, float endValue,
                                                        float duration, bool snapping = false);

}  // namespace tween
