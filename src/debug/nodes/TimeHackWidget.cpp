/*
 * Shifts the game clock by the typed hours and minutes, forwards with apply and backwards with the
 * subtract button. Both go through Shift, which turns the input into signed seconds, applies them
 * to the local player, tells the server and closes. ShowShift displays the total shift when the
 * form is set up and each time it is enabled.
 */
#include "debug/nodes/TimeHackWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "player/PlayerController.h"
#include "server/game/GameRequestController.h"

#include <limits>

namespace kestrune::debugging {

void TimeHackWidget::Initialize() {
    if (_applyBtn) _applyBtn->onClick().AddListener([this] { Shift(1); });
    if (_substractButton) _substractButton->onClick().AddListener([this] { Shift(-1); });
    if (_cancelBtn) _cancelBtn->onClick().AddListener([this] { CloseWidgetAndHUD(); });
    ShowShift();
}

void TimeHackWidget::OnEnable() { ShowShift(); }

void TimeHackWidget::ShowShift() {
    auto* controller = GameRequestController::Instance();
    if (!_timeHackValue || controller == nullptr || !controller->PlayerController()) return;
    // The shift is kept in seconds and shown in minutes, so 5400 appears as 90.
    _timeHackValue->SetText(
        "TimeHack = " + std::to_string(controller->PlayerController()->GetTimeHack() / 60) + "m");
}

void TimeHackWidget::Shift(int sign) {
    const std::optional<int> hours = ReadDecimal(_hourInputField ? _hourInputField->text() : "");
    const std::optional<int> minutes = ReadDecimal(_minInputField ? _minInputField->text() : "");
    // Both fields must parse, or nothing is shifted and the form stays open.
    if (!hours || !minutes) return;
    // One hour and 30 minutes with sign -1 gives -(3600 + 1800) = -5400. The sum is done in long
    // long because 600000 hours is already 2160000000 seconds, more than an int holds.
    const long long seconds = sign * (static_cast<long long>(*hours) * 3600 + *minutes * 60LL);
    if (seconds > std::numeric_limits<int>::max() || seconds < std::numeric_limits<int>::min())
        return;
    _seconds = static_cast<int>(seconds);
    if (auto* controller = GameRequestController::Instance()) {
        // The local clock moves at once, without waiting for an answer; without a player the
        // request is still sent.
        if (controller->PlayerController()) controller->PlayerController()->AddTimeHack(_seconds);
        controller->UserTimeHackRequest(_seconds);
    }
    CloseWidgetAndHUD();
}

void TimeHackWidget::OnDismiss() {
    for (auto* button : {&_applyBtn, &_cancelBtn, &_substractButton}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void TimeHackWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_timeHackValue", _timeHackValue);
    binder.Reference("_applyBtn", _applyBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_substractButton", _substractButton);
    binder.Reference("_hourInputField", _hourInputField);
    binder.Reference("_minInputField", _minInputField);
}

}  // namespace kestrune::debugging
