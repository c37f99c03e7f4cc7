/*
 * Drives the one-number form: each edit is copied into _currentId, and OnApply parses that copy,
 * passes the number to the subclass's Send and closes. Bind has to run before Initialize, which
 * wires the controls, and OnDismiss unwires them.
 */
#include "debug/nodes/SingleFieldCheatWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "server/game/GameRequestController.h"

namespace kestrune::debugging {

void SingleFieldCheatWidget::Initialize() {
    if (_inputField) {
        _currentId = _inputField->text();
        _inputField->onValueChanged().AddListener(
            [this](const std::string& text) { OnInputChanged(text); });
    }
    if (_applyBtn) _applyBtn->onClick().AddListener([this] { OnApply(); });
    if (_cancelBtn) _cancelBtn->onClick().AddListener([this] { CloseWidget(); });
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
    // Sets the first state of apply: on for a field that already holds text, off for an empty or
    // missing one.
    OnInputChanged(_currentId);
}

// Defined here because the call needs the full class, which the header only declares for its
// template.
GameRequestController* SingleFieldCheatWidget::RequestController() {
    return GameRequestController::Instance();
}

// Static, so the answer can run it after the form has closed without touching the widget.
void SingleFieldCheatWidget::ReloadPlayer() {
    if (GameRequestController* controller = GameRequestController::Instance()) {
        controller->TrySendUserMyRequest(nullptr);
    }
}

void SingleFieldCheatWidget::OnInputChanged(const std::string& text) {
    _currentId = text;
    if (_applyBtn) _applyBtn->SetInteractable(!_currentId.empty());
}

void SingleFieldCheatWidget::OnApply() {
    const std::optional<int> value = ReadDecimal(_currentId);
    // Text that is no number leaves the form open for another try.
    if (!value) return;
    Send(*value);
    CloseWidgetAndHUD();
}

void SingleFieldCheatWidget::OnDismiss() {
    if (_inputField) _inputField->onValueChanged().RemoveAllListeners();
    for (auto* button : {&_applyBtn, &_cancelBtn, &_closeBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void SingleFieldCheatWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_inputField", _inputField);
    binder.Reference("_applyBtn", _applyBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_closeBtn", _closeBtn);
}

}  // namespace kestrune::debugging
