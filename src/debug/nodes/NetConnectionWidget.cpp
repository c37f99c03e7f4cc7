#include "debug/nodes/NetConnectionWidget.h"

#include "core/utils/InternetChecker.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::debugging {

using vornhald::utils::InternetChecker;

void NetConnectionWidget::Initialize() {
    if (_connectBtn)
        _connectBtn->onClick().AddListener([this] {
            InternetChecker::ToggleDebugInternetConnection();
            Repaint();
        });
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
    Repaint();
}

void NetConnectionWidget::Repaint() {
    if (_btnImage)
        _btnImage->SetColor(InternetChecker::IsConnectionAvailable()
                                ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f}
                                : engine::Color::white());
}

void NetConnectionWidget::OnDismiss() {
    for (auto* button : {&_connectBtn, &_closeBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void NetConnectionWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_connectBtn", _connectBtn);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btnImage", _btnImage);
}

}  // namespace kestrune::debugging
