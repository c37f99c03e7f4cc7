/*
 * Writes the maximum texture size into a label once, when the widget opens; Draw is empty, so the
 * number is not refreshed later. Without a bound label nothing is queried.
 */
#include "debug/hud/MaxTexSizeWidget.h"

#include "core/device/EngineSystemInfo.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace kestrune::debugging {

void MaxTexSizeWidget::Initialize() {
    if (_maxTexSizeLabel)
        _maxTexSizeLabel->SetText(
            std::to_string(vornhald::device::EngineSystemInfo::MaxTextureSize()));
}

void MaxTexSizeWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_maxTexSizeLabel", _maxTexSizeLabel);
}

}  // namespace kestrune::debugging
