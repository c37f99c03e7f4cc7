/*
 * Writes the graphics device name into the label once, in Initialize; Draw is empty, so the text
 * isn't refreshed, and without a label nothing happens.
 */
#include "debug/hud/GraphicsApiWidget.h"

#include "core/device/EngineSystemInfo.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::debugging {

void GraphicsApiWidget::Initialize() {
    if (_apiLabel) _apiLabel->SetText(vornhald::device::EngineSystemInfo::GraphicsDeviceName());
}

void GraphicsApiWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_apiLabel", _apiLabel);
}

}  // namespace kestrune::debugging
