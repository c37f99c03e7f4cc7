#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/DelayedHand.h"
#include "tutorial/steps/TutorialObjectController.h"

#include <memory>

namespace engine {
class RectTransform;
}

namespace kestrune::ui {
class BetResultWindow;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

// The first-run step that shows the reward in the bet result window: a plain step (it ends on
// any tap) whose hand, turned and flipped, points at the reward 1 s after the step is shown.
class ShowRewardInBetResultWindowController final : public TutorialObjectController {
public:
    static constexpr float HandDelay = 1.0f;

    explicit ShowRewardInBetResultWindowController(ui::WindowsManager& windowsManager);

    // No holes.
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    // The hand stays until the step is disposed.
    void PerformHideHand() override {}

private:
    void OnReady();

    ui::WindowsManager& _windowsManager;
    engine::Ref<ui::BetResultWindow> _betResultWindow;
    engine::Ref<engine::RectTransform> _areaTapRect;
    DelayedHand _delayedHand;
    TutorialReadyWait _readyWait;
};

}  // namespace kestrune
