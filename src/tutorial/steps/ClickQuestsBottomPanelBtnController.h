#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/TutorialActionObjectController.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace tween {
class Sequence;
}

namespace kestrune::ui {
class BottomPanel;
class BottomPanelBtn;
class PanelsManager;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

class IFirstRunTutorial;

// The first-run step that opens the quests from the HUD bottom bar: ready once the bar is shown
// and no window is open, the hand points at the quests button and goes away while a window is
// open. Tracking releases the tutorial's HUD lock and interaction locker for good; the step ends
// 0.5 s after the quests button is tapped.
class ClickQuestsBottomPanelBtnController final : public TutorialActionObjectController {
public:
    static constexpr float ActionDelay = 0.5f;

    ClickQuestsBottomPanelBtnController(ui::WindowsManager& windowsManager,
                                        ui::PanelsManager& panelsManager,
                                        IFirstRunTutorial& tutorial);

    // No holes.
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    // Nothing: the locker is released entirely when tracking starts.
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override { return {}; }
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
    void OnAllWindowsHided();
    void PlaceHand();
    void HideHand();
    void OnQuestsClick();

    ui::WindowsManager& _windowsManager;
    ui::PanelsManager& _panelsManager;
    IFirstRunTutorial& _tutorial;
    engine::Ref<ui::BottomPanel> _bottomPanel;
    engine::Ref<ui::BottomPanelBtn> _questsBtn;
    engine::Ref<engine::RectTransform> _areaTapRect;
    TutorialReadyWait _readyWait;
    vornhald::Subscription _windowShow;
    vornhald::Subscription _allWindowsHided;
    engine::UIEvent<>::Handle _clickHandle = 0;
    // The action's delay, killed with the controller so that it never outlives it.
    std::shared_ptr<tween::Sequence> _actionDelay;
};

}  // namespace kestrune
