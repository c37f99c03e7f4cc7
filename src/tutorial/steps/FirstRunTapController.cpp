/*
 * Carries out the common part of a tap step, from a target set by the derived class to the
 * reported tap. SetTarget stores the button, area and masks and announces readiness; the hand,
 * hole and tracking methods then read those fields. The button is held in one of two references,
 * according to its type, and at most one of them is set.
 */
#include "tutorial/steps/FirstRunTapController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/buttons/BaseBtn.h"

#include <utility>

namespace kestrune {

void FirstRunTapController::SetTarget(ui::BaseBtn* button, engine::RectTransform* areaTapRect,
                                      std::vector<engine::Ref<engine::Image>> imagesMask) {
    // Clearing the other reference keeps a single target when a step sets a new one of the other
    // kind.
    _baseBtn = button;
    _button = nullptr;
    SetArea(areaTapRect, std::move(imagesMask));
}

void FirstRunTapController::SetTarget(engine::Button* button, engine::RectTransform* areaTapRect,
                                      std::vector<engine::Ref<engine::Image>> imagesMask) {
    _baseBtn = nullptr;
    _button = button;
    SetArea(areaTapRect, std::move(imagesMask));
}

void FirstRunTapController::SetArea(engine::RectTransform* areaTapRect,
                                    std::vector<engine::Ref<engine::Image>> imagesMask) {
    _areaTapRect = areaTapRect;
    _imagesMask = std::move(imagesMask);
    // Comes last because whoever reacts to readiness may ask for the hand, holes or button at
    // once.
    DispatchReadyForInteraction();
}

void FirstRunTapController::PerformShowHand(Done onDone) {
    Tools()->HandTool().ShowHand(_areaTapRect.get(), _handAction);
    if (onDone) onDone();
}

void FirstRunTapController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::vector<TutorialHiderHole> FirstRunTapController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages(_imagesMask);
}

std::vector<engine::GameObject*> FirstRunTapController::EnumerateNeededGuiObjectsForAction() {
    if (_baseBtn) return FirstRunHoles::ObjectsOf({_baseBtn.get()});
    // With no target set both references are null, and the list comes back empty.
    return FirstRunHoles::ObjectsOf({_button.get()});
}

void FirstRunTapController::PerformStartActionTracking() {
    // OnTap is virtual, so a derived step's override runs on the tap, and the step ends only if
    // that override calls the base one.
    if (_baseBtn) _listener.Attach(_baseBtn.get(), [this] { OnTap(); });
    if (_button) _listener.Attach(_button.get(), [this] { OnTap(); });
}

void FirstRunTapController::PerformStopActionTracking() { _listener.Detach(); }

void FirstRunTapController::Dispose() {
    TutorialActionObjectController::Dispose();
    _baseBtn = nullptr;
    _button = nullptr;
    _areaTapRect = nullptr;
    _imagesMask.clear();
}

}  // namespace kestrune
