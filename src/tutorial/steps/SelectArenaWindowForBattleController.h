#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/DelayedHand.h"
#include "tutorial/steps/TutorialActionObjectController.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {
class ArenaItem;
class DummyBtn;
class ScreensManager;
class SelectArenaWindow;
class StateBtn;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

// The first-run step that chooses an arena: once the arena window is ready it greys out its
// close button, locks its info button and points the hand at the list 0.1 s after the step is
// shown; choosing an arena undoes both, ends the step and shows the bet tutorial screen.
class SelectArenaWindowForBattleController final : public TutorialActionObjectController {
public:
    static constexpr float HandDelay = 0.1f;

    SelectArenaWindowForBattleController(ui::WindowsManager& windowsManager,
                                         ui::ScreensManager& screensManager);

    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    // The hand stays until the step is disposed.
    void PerformHideHand() override {}
    void PerformStartActionTracking() override {}
    void PerformStopActionTracking() override {}

private:
    void OnReady();
    void OnSelectArena();
    void HideHand();

    ui::WindowsManager& _windowsManager;
    ui::ScreensManager& _screensManager;
    engine::Ref<ui::SelectArenaWindow> _selectArenaWindow;
    std::vector<engine::Ref<engine::Image>> _imagesTutorialMask;
    engine::Ref<ui::StateBtn> _closeBtn;
    engine::Ref<ui::DummyBtn> _infoBtn;
    std::vector<engine::Ref<ui::ArenaItem>> _neededGuiObjectsForAction;
    engine::Ref<engine::RectTransform> _areaTapRect;
    DelayedHand _delayedHand;
    TutorialReadyWait _readyWait;
    vornhald::Subscription _selectArenaSubscription;
};

}  // namespace kestrune
