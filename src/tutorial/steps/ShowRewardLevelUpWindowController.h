#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/DelayedHand.h"
#include "tutorial/steps/TutorialActionObjectController.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace kestrune::ui {
class ChestRewardWindow;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

// The first-run step on the level-up's chest reward window: the whole window stays usable, the
// hand points at its tap area 1 s after the step is shown, and the step ends when the window's
// reward summary is closed.
class ShowRewardLevelUpWindowController final : public TutorialActionObjectController {
public:
    static constexpr float HandDelay = 1.0f;

    explicit ShowRewardLevelUpWindowController(ui::WindowsManager& windowsManager);

    // No holes.
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override {}
    void PerformStopActionTracking() override {}

private:
    void OnReady();
    void OnClose();

    ui::WindowsManager& _windowsManager;
    engine::Ref<ui::ChestRewardWindow> _rewardWindow;
    engine::Ref<engine::RectTransform> _areaTapRect;
    DelayedHand _delayedHand;
    TutorialReadyWait _readyWait;
    vornhald::Subscription _closeSubscription;
};

}  // namespace kestrune
