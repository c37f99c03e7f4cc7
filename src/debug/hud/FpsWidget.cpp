/*
 * Averages the frame rate over short windows: Draw adds one sample per frame, while a routine
 * started in Initialize shows the mean and clears both sums every Period seconds of real time.
 */
#include "debug/hud/FpsWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Text.h"

#include <fmt/format.h>

namespace kestrune::debugging {

namespace {

engine::Routine Every(engine::Ref<FpsWidget> widget) {
    while (widget) {
        widget->ShowAndReset();
        co_yield engine::WaitForSecondsRealtime(FpsWidget::Period);
    }
}

}  // namespace

void FpsWidget::Initialize() { _calculateLoop = StartRoutine(Every(this)); }

void FpsWidget::Draw() {
    const float frame = engine::Time::unscaledDeltaTime();
    // At time scale 1 a 0.02 s frame adds 50, at scale 0.5 it adds 25. A zero-length frame adds
    // nothing but still counts as a frame.
    if (frame > 0.0f) _accum += engine::Time::timeScale() / frame;
    _frames += 1;
}

void FpsWidget::ShowAndReset() {
    // Samples of 50 and 25 give 37.5, shown green; with no frames the result is 0.0 in red.
    const float fps = _frames > 0 ? _accum / static_cast<float>(_frames) : 0.0f;
    if (fps >= 30.0f)
        _color = {0.0f, 1.0f, 0.0f, 1.0f};
    else if (fps > 10.0f)
        _color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    else
        _color = {1.0f, 0.0f, 0.0f, 1.0f};
    if (_fpsText) {
        _fpsText->SetText(fmt::format("{:.1f}", fps));
        _fpsText->SetColor(_color);
    }
    _accum = 0.0f;
    _frames = 0;
}

void FpsWidget::OnDismiss() { StopRoutine(_calculateLoop); }

void FpsWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_fpsText", _fpsText);
}

}  // namespace kestrune::debugging
