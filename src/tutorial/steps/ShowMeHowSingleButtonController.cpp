/*
 * Runs a step around one button: SetTarget stores it, the hand points at its rectangle, and its
 * click dispatches the action as done.
 */
#include "tutorial/steps/ShowMeHowSingleButtonController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace kestrune {

// Only the button decides the result. With a null rectangle the step still works, but PointHand
// shows nothing. Assigning the list replaces any earlier target.
bool ShowMeHowSingleButtonController::SetTarget(ui::BaseBtn* button, engine::RectTransform* rect) {
    if (button == nullptr) return false;
    _buttons = {button};
    _areaTapRect = rect;
    return true;
}

void ShowMeHowSingleButtonController::PerformShowHand(Done onDone) {
    PointHand(_areaTapRect.get(), true);
    if (onDone) onDone();
}

void ShowMeHowSingleButtonController::PerformHideHand() { HideHandThroughTool(); }

std::vector<engine::GameObject*>
ShowMeHowSingleButtonController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    for (const auto& button : _buttons) {
        if (ui::BaseBtn* live = button.get()) objects.push_back(live->gameObject());
    }
    return objects;
}

void ShowMeHowSingleButtonController::PerformStartActionTracking() {
    // With no target, or a button that has gone, Attach gets null and just leaves the listener
    // detached.
    _listener.Attach(_buttons.empty() ? nullptr : _buttons.front().get(),
                     [this] { DispatchActionDone(); });
}

void ShowMeHowSingleButtonController::PerformStopActionTracking() { _listener.Detach(); }

void ShowMeHowSingleButtonController::Dispose() {
    ShowMeHowObjectController::Dispose();
    _listener.Detach();
    _buttons.clear();
    _areaTapRect = nullptr;
    // Hides the hand even if the step never showed it.
    HideHandThroughTool();
}

}  // namespace kestrune
