/*
 * Reads and hides the events button's notification label through the panels manager.
 */
#include "ui/bets/EventsHud.h"

#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/PanelsManager.h"

namespace kestrune::ui {

bool EventsHud::IsEventsNotificationLabelEnable() const {
    // Panel and button may each be null; both cases count as a label that is off.
    const BottomPanel* bottomPanel = _panelsManager.GetBottomPanel();
    const BottomPanelBtn* button = bottomPanel != nullptr ? bottomPanel->EventsBtn() : nullptr;
    return button != nullptr && button->IsNotificationLabelEnable();
}

void EventsHud::HideEventsNotificationLabel() { _panelsManager.HideEventsNotificationLabel(); }

}  // namespace kestrune::ui
