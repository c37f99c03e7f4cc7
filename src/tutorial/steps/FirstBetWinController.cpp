#include "tutorial/steps/FirstBetWinController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "player/EventsController.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/hud/NotificationPanel.h"

#include <utility>

namespace kestrune {

FirstBetWinController::FirstBetWinController(EventsController& eventsController,
                                             std::function<void()> forceSync)
    : _eventsController(eventsController), _forceSync(std::move(forceSync)) {}

bool FirstBetWinController::PerformLoad(const std::string&) {
    _notificationPanel =
        dynamic_cast<ui::NotificationPanel*>(_eventsController.NotificationPanel().get());
    if (_forceSync) _forceSync();
    if (!_notificationPanel) return false;
    _readyWait.Start(*_notificationPanel, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void FirstBetWinController::OnReady() {
    _button = _notificationPanel->NotificationPanelButton();
    _imageTutorialMask = _notificationPanel->TutorialPanelMask();
    _areaTapRect = _notificationPanel->TutorialAreaTap();
    DispatchReadyForInteraction();
}

void FirstBetWinController::PerformShowHand(Done onDone) {
    Tools()->HandTool().ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Tap);
    if (onDone) onDone();
}

void FirstBetWinController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::vector<TutorialHiderHole> FirstBetWinController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages({_imageTutorialMask});
}

std::vector<engine::GameObject*> FirstBetWinController::EnumerateNeededGuiObjectsForAction() {
    return FirstRunHoles::ObjectsOf({_button.get()});
}

void FirstBetWinController::PerformStartActionTracking() {
    if (_button) _clickHandle = _button->onClick().AddListener([this] { DispatchActionDone(); });
}

void FirstBetWinController::PerformStopActionTracking() {
    if (_button) _button->onClick().RemoveListener(_clickHandle);
    _clickHandle = 0;
}

void FirstBetWinController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    _notificationPanel = nullptr;
    _button = nullptr;
    _imageTutorialMask = nullptr;
    _areaTapRect = nullptr;
}

}  // namespace kestrune
