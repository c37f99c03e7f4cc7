/*
 * Reads the screen's width and height anew on each Draw and writes them to two labels, so a change
 * of size or orientation shows at the next call; a label that is not bound is skipped.
 */
#include "debug/hud/ScreenInfoWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace kestrune::debugging {

void ScreenInfoWidget::Draw() {
    if (_horizontalText) _horizontalText->SetText(std::to_string(engine::Screen::width()));
    if (_verticalText) _verticalText->SetText(std::to_string(engine::Screen::height()));
}

void ScreenInfoWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_horizontalText", _horizontalText);
    binder.Reference("_verticalText", _verticalText);
}

}  // namespace kestrune::debugging
