/*
 * Builds the whole flight as one sequence of tweens at fixed offsets from startDuration, with each
 * scale or move stage beginning where the one before it ends. Both pointers are used unchecked, so
 * the caller has to pass a live rect and image.
 */
#include "ui/rewards/AnimateFlightToCollectionBtn.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

std::shared_ptr<tween::Sequence> AnimateFlightToCollectionBtn::AnimateFlightTo(
    engine::RectTransform* rect, engine::Image* image, engine::Vector2 target, float,
    float startDuration, std::function<void()> onDone) {
    image->SetNativeSize();
    engine::Color color = image->color();
    // Cleared at once, so the image does not show during the start delay.
    color.a = 0.0f;
    image->SetColor(color);
    // Read once up front: both hops are offsets from this point, not from each other.
    const engine::Vector2 start = rect->anchoredPosition();
    const float s = startDuration;

    auto sequence = tween::Sequence::Create();
    sequence->Insert(s, Dbg::DOFadeDbg(image, "", 1.0f, 0.051f));
    sequence->Insert(s, Dbg::DOScaleDbg(rect, "", 0.8f, 0.136f));
    sequence->Insert(s + 0.136f, Dbg::DOScaleDbg(rect, "", 0.7f, 0.102f));
    sequence->Insert(s + 0.238f,
                     Dbg::DOAnchorPosDbg(rect, "", {start.x + 12.0f, start.y + 15.0f}, 0.085f));
    sequence->Insert(s + 0.323f,
                     Dbg::DOAnchorPosDbg(rect, "", {start.x + 55.0f, start.y + 67.0f}, 0.119f));
    sequence->Insert(s + 0.442f, Dbg::DOAnchorPosDbg(rect, "", target, 0.289f));
    // 0.68 + 0.051 and 0.442 + 0.289 both give 0.731, so the fade and the flight end together.
    sequence->Insert(s + 0.68f, Dbg::DOFadeDbg(image, "", 0.0f, 0.051f));
    sequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    return sequence;
}

}  // namespace kestrune::ui
