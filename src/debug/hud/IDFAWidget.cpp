/*
 * Asks the platform once, on opening, for the advertising identifier and keeps it in a member that
 * both the labels and the copy button use. The close button goes through the parent node, and
 * OnDismiss removes the listeners, which hold a plain pointer to this widget.
 */
#include "debug/hud/IDFAWidget.h"

#include "core/device/OperatingSystem.h"
#include "core/plugins/clipboard/Clipboard.h"
#include "debug/hud/HUDNode.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::debugging {

void IDFAWidget::Initialize() {
    if (_copyBtn)
        _copyBtn->onClick().AddListener([this] {
            // With no identifier the click does nothing, so the clipboard keeps what it held.
            if (!_advertisingId.empty()) vornhald::plugins::Clipboard::Push(_advertisingId);
        });
    if (_closeBtn)
        _closeBtn->onClick().AddListener([this] {
            if (ParentNode) ParentNode->DismissWidget();
        });
    // The status label tells only whether the string came back non-empty; an empty one shows
    // "False" and blanks the identifier label.
    _advertisingId = vornhald::device::OperatingSystem::Android::RequestAdvertisingIdentifier();
    if (_statusLabel) _statusLabel->SetText(_advertisingId.empty() ? "False" : "True");
    if (_advertisingIdLabel) _advertisingIdLabel->SetText(_advertisingId);
}

void IDFAWidget::OnDismiss() {
    if (_copyBtn) _copyBtn->onClick().RemoveAllListeners();
    if (_closeBtn) _closeBtn->onClick().RemoveAllListeners();
}

void IDFAWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_advertisingIdLabel", _advertisingIdLabel);
    binder.Reference("_statusLabel", _statusLabel);
    binder.Reference("_copyBtn", _copyBtn);
    binder.Reference("_closeBtn", _closeBtn);
}

}  // namespace kestrune::debugging
