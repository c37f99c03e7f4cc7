/*
 * Writes used and total memory into one label every ten seconds. The routine started in Initialize
 * calls ShowMemory at once and then after each wait, until OnDismiss stops it or the widget
 * reference turns null.
 */
#include "debug/hud/MemoryWidget.h"

#include "core/device/EngineSystemInfo.h"
#include "core/device/Hardware.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

#include <fmt/format.h>

namespace kestrune::debugging {

namespace {

engine::Routine Every(engine::Ref<MemoryWidget> widget) {
    while (widget) {
        widget->ShowMemory();
        co_yield engine::WaitForSecondsRealtime(10.0f);
    }
}

}  // namespace

void MemoryWidget::Initialize() { _calculateLoop = StartRoutine(Every(this)); }

// Both numbers are printed as the device classes return them; no conversion to megabytes happens
// here.
void MemoryWidget::ShowMemory() {
    if (!_memoryText) return;
    _memoryText->SetText(fmt::format("{}/{} Mb", vornhald::device::Hardware::UsedRamMemory(),
                                     vornhald::device::EngineSystemInfo::SystemMemorySize()));
}

void MemoryWidget::OnDismiss() { StopRoutine(_calculateLoop); }

void MemoryWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_memoryText", _memoryText);
}

}  // namespace kestrune::debugging
