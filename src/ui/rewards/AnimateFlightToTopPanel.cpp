/*
 * Builds a flight from one move and one fade that start together after startDuration. Either
 * pointer may be null: its part is then left out, and with both null the sequence is empty but
 * still gets its completion handler.
 */
#include "ui/rewards/AnimateFlightToTopPanel.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

std::shared_ptr<tween::Sequence> AnimateFlightToTopPanel::AnimateFlightTo(
    engine::RectTransform* rect, engine::Image* image, engine::Vector2 target, float duration,
    float startDuration, std::function<void()> onDone) {
    if (image != nullptr) {
        engine::Color color = image->color();
        // Cleared at once rather than by the fade, so the image is invisible during the start
        // delay.
        color.a = 0.0f;
        image->SetColor(color);
    }
    auto sequence = tween::Sequence::Create();
    if (rect != nullptr) {
        sequence->Insert(startDuration,
                         Dbg::DOAnchorPosDbg(rect, "AnimateFlightToTopPanel :: AnimateFlightTo",
                                             target, duration));
    }
    if (image != nullptr) {
        // With startDuration 0.2 and duration 0.6 the fade runs from 0.2 to 0.5 s and the move
        // from 0.2 to 0.8 s.
        sequence->Insert(startDuration,
                         Dbg::DOFadeDbg(image, "AnimateFlightToTopPanel :: AnimateFlightTo (1)",
                                        1.0f, duration * 0.5f));
    }
    sequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    return sequence;
}

}  // namespace kestrune::ui
