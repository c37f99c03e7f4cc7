/*
 * Finds the notification panel through the events controller, asks for a sync and hands the
 * panel's button, tap area and mask to the base tap step once the panel is ready. The base class
 * then does the hand, the holes and the tap tracking.
 */
#include "tutorial/steps/FirstBetWinController.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "player/EventsController.h"
#include "ui/hud/NotificationPanel.h"

#include <utility>

namespace kestrune {

FirstBetWinController::FirstBetWinController(EventsController& eventsController,
                                             std::function<void()> forceSync)
    : FirstRunTapController(TutorialHand::ActionType::Tap),
      _eventsController(eventsController),
      _forceSync(std::move(forceSync)) {}

bool FirstBetWinController::PerformLoad(const std::string&) {
    _notificationPanel =
        dynamic_cast<ui::NotificationPanel*>(_eventsController.NotificationPanel().get());
    // Asked before the panel is checked, so a load that fails for want of a panel still requests
    // the sync.
    if (_forceSync) _forceSync();
    if (!_notificationPanel) return false;
    _readyWait.Start(*_notificationPanel, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void FirstBetWinController::OnReady() {
    SetTarget(_notificationPanel->NotificationPanelButton(), _notificationPanel->TutorialAreaTap(),
              {_notificationPanel->TutorialPanelMask()});
}

void FirstBetWinController::Dispose() {
    FirstRunTapController::Dispose();
    _readyWait.Stop();
    _notificationPanel = nullptr;
}

}  // namespace kestrune
