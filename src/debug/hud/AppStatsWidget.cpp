/*
 * Fills the statistics panel with the game version and connects its two buttons. Both buttons end
 * in ParentNode closing the widget, one of them after sending the log. OnDismiss drops the
 * listeners that Initialize added, so the two belong together.
 */
#include "debug/hud/AppStatsWidget.h"

#include "app/logging/DebugLogger.h"
#include "core/device/OperatingSystem.h"
#include "debug/hud/HUDNode.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::debugging {

void AppStatsWidget::Initialize() {
    const std::string version = vornhald::device::OperatingSystem::GameVersion();
    // An empty version shows as "-", so the label never keeps its layout text.
    if (_buildVersionLabel) _buildVersionLabel->SetText(version.empty() ? "-" : version);
    if (_libraryInfoLabel) _libraryInfoLabel->SetText("-");
    if (_closeBtn)
        _closeBtn->onClick().AddListener([this] {
            if (ParentNode) ParentNode->DismissWidget();
        });
    if (_kibanaBtn) _kibanaBtn->onClick().AddListener([this] { OnKibanaBtnClick(); });
}

void AppStatsWidget::OnKibanaBtnClick() {
    // The log goes out before the dismissal, while the widget is still open.
    DebugLogger::ForceSendLogForm();
    if (ParentNode) ParentNode->DismissWidget();
}

void AppStatsWidget::OnDismiss() {
    // The listeners hold a bare this, so they must not outlive the widget.
    if (_closeBtn) _closeBtn->onClick().RemoveAllListeners();
    if (_kibanaBtn) _kibanaBtn->onClick().RemoveAllListeners();
}

void AppStatsWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_buildVersionLabel", _buildVersionLabel);
    binder.Reference("_libraryLabel", _libraryLabel);
    binder.Reference("_libraryInfoLabel", _libraryInfoLabel);
    binder.Reference("_userIdLabel", _userIdLabel);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_kibanaBtn", _kibanaBtn);
}

}  // namespace kestrune::debugging
