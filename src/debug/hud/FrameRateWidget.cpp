/*
 * Ties three buttons to fixed target frame rates: a click sets the engine's global target, and
 * Draw reads it back each frame, so a change made elsewhere shows as well.
 */
#include "debug/hud/FrameRateWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Button.h"

#include <utility>

namespace kestrune::debugging {

void FrameRateWidget::Initialize() {
    for (auto [button, rate] : {std::pair{&_fr30Btn, 30}, {&_fr45Btn, 45}, {&_fr60Btn, 60}}) {
        // The listener captures just the number, so it doesn't depend on the widget or on the
        // loop's variables.
        if (*button)
            (*button)->onClick().AddListener([rate] { engine::Time::SetTargetFrameRate(rate); });
    }
}

void FrameRateWidget::Draw() {
    const int current = engine::Time::targetFrameRate();
    for (auto [button, rate] : {std::pair{&_fr30Btn, 30}, {&_fr45Btn, 45}, {&_fr60Btn, 60}}) {
        // At a target of 45 only that button is disabled; a target outside the three leaves them
        // all enabled.
        if (*button) (*button)->SetInteractable(current != rate);
    }
}

void FrameRateWidget::OnDismiss() {
    for (auto* button : {&_fr30Btn, &_fr45Btn, &_fr60Btn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void FrameRateWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_fr30Btn", _fr30Btn);
    binder.Reference("_fr45Btn", _fr45Btn);
    binder.Reference("_fr60Btn", _fr60Btn);
}

}  // namespace kestrune::debugging
