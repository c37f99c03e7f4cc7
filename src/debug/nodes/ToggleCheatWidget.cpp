/*
 * Wires the form's two buttons, either of which may be missing, and colours the image from IsOn(),
 * asked again after Toggle() rather than remembered here. Bind has to fill the references before
 * Initialize, which adds listeners only to buttons it finds.
 */
#include "debug/nodes/ToggleCheatWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::debugging {

void ToggleCheatWidget::Initialize() {
    if (_connectBtn)
        _connectBtn->onClick().AddListener([this] {
            Toggle();
            Repaint();
        });
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
    Repaint();
}

void ToggleCheatWidget::Repaint() {
    if (_btnImage)
        _btnImage->SetColor(IsOn() ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f}
                                   : engine::Color::white());
}

void ToggleCheatWidget::OnDismiss() {
    // The listeners hold a bare this, so they must not outlive the widget.
    for (auto* button : {&_connectBtn, &_closeBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void ToggleCheatWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_connectBtn", _connectBtn);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btnImage", _btnImage);
}

}  // namespace kestrune::debugging
