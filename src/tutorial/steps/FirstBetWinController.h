#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/FirstRunTapController.h"

#include <functional>

namespace kestrune::ui {
class NotificationPanel;
}

namespace kestrune {

class EventsController;

// The first-run step on the HUD banner that announces the first won bet: every load asks for an
// immediate sync (whose answer brings the win), then it waits for the banner's tutorial notice,
// points the hand at it and ends when the banner is tapped.
class FirstBetWinController final : public FirstRunTapController {
public:
    // `forceSync` asks the game server client for an immediate sync; it may be null.
    FirstBetWinController(EventsController& eventsController, std::function<void()> forceSync);

    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;

private:
    void OnReady();

    EventsController& _eventsController;
    std::function<void()> _forceSync;
    engine::Ref<ui::NotificationPanel> _notificationPanel;
    TutorialReadyWait _readyWait;
};

}  // namespace kestrune
