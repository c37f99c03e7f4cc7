#pragma once

#include "ui/bets/IEventsHud.h"

namespace kestrune::ui {

class PanelsManager;

// The HUD's events button as the events page sees it.
class EventsHud final : public IEventsHud {
public:
    // The panels manager outlives the page (both live as long as the session).
    explicit EventsHud(PanelsManager& panelsManager) : _panelsManager(panelsManager) {}

    bool IsEventsNotificationLabelEnable() const override;
    void HideEventsNotificationLabel() override;

private:
    PanelsManager& _panelsManager;
};

}  // namespace kestrune::ui
