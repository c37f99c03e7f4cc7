/*
 * Turns the fixed build timestamp into local calendar text and puts it on the widget's label.
 */
#include "debug/hud/BuildDateWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/ui/Text.h"

#include <fmt/format.h>
#include <chrono>

namespace kestrune::debugging {

std::string BuildDateWidget::BuildTimeText() {
    const engine::SystemClock::TimePoint built{std::chrono::seconds(BuildTimestamp)};
    const engine::CalendarTime local = engine::SystemClock::Local(built);
    // Month comes first and each field is zero-padded; on a device at UTC+2 the constant reads
    // "11/15/2024 11:59:56".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.month, local.day, local.year,
                       local.hour, local.minute, local.second);
}

void BuildDateWidget::Initialize() {
    if (_text) _text->SetText(BuildTimeText());
}

void BuildDateWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_text", _text);
}

}  // namespace kestrune::debugging
