#include "debug/nodes/IAPTestModeWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "server/requests/IAPTestModeWidget.h"

namespace kestrune::debugging {

bool IAPTestModeWidget::IsEnabled() { return ::kestrune::IAPTestModeWidget::IsEnabled(); }

void IAPTestModeWidget::SetIsEnabled(bool value) {
    ::kestrune::IAPTestModeWidget::SetIsEnabled(value);
}

void IAPTestModeWidget::Initialize() {
    if (_connectBtn)
        _connectBtn->onClick().AddListener([this] {
            SetIsEnabled(!IsEnabled());
            Repaint();
        });
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
    Repaint();
}

void IAPTestModeWidget::Repaint() {
    if (_btnImage)
        _btnImage->SetColor(IsEnabled() ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f}
                                        : engine::Color::white());
}

void IAPTestModeWidget::OnDismiss() {
    for (auto* button : {&_connectBtn, &_closeBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void IAPTestModeWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_connectBtn", _connectBtn);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btnImage", _btnImage);
}

}  // namespace kestrune::debugging
