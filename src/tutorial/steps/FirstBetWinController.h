#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/TutorialActionObjectController.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {
class NotificationPanel;
}

namespace kestrune {

class EventsController;

// The first-run step on the HUD banner that announces the first won bet: every load asks for an
// immediate sync (whose answer brings the win), then it waits for the banner's tutorial notice,
// points the hand at it and ends when the banner is tapped.
class FirstBetWinController final : public TutorialActionObjectController {
public:
    // `forceSync` asks the game server client for an immediate sync; it may be null.
    FirstBetWinController(EventsController& eventsController, std::function<void()> forceSync);

    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    void OnReady();

    EventsController& _eventsController;
    std::function<void()> _forceSync;
    engine::Ref<ui::NotificationPanel> _notificationPanel;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _imageTutorialMask;
    engine::Ref<engine::RectTransform> _areaTapRect;
    TutorialReadyWait _readyWait;
    engine::UIEvent<>::Handle _clickHandle = 0;
};

}  // namespace kestrune
