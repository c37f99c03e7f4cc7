#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/DelayedHand.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "ui/buttons/BaseBtn.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {
class DummyBtn;
class LeveUpWindow;
class ScreensManager;
class TextBtn;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

class IFirstRunTutorial;

// The last step of the first-run chain, on the level-up window: the hand points at the OK
// button 1 s after the step is shown; the close and OK buttons both finish the chain and bring
// up the collections screen on its characters tab (the window then closes itself).
class ShowLevelUpWindowController final : public TutorialActionObjectController {
public:
    static constexpr float HandDelay = 1.0f;

    ShowLevelUpWindowController(ui::WindowsManager& windowsManager,
                                ui::ScreensManager& screensManager, IFirstRunTutorial& tutorial);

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
    void OnClick();

    ui::WindowsManager& _windowsManager;
    ui::ScreensManager& _screensManager;
    IFirstRunTutorial& _tutorial;
    engine::Ref<ui::LeveUpWindow> _leveUpWindow;
    engine::Ref<ui::DummyBtn> _closeBtnWindow;
    engine::Ref<ui::TextBtn> _textBtn;
    std::vector<engine::Ref<engine::Image>> _imagesTutorialMask;
    std::vector<engine::Ref<ui::BaseBtn>> _neededGuiObjectsForAction;
    engine::Ref<engine::RectTransform> _areaTapRect;
    DelayedHand _delayedHand;
    TutorialReadyWait _readyWait;
    std::vector<ui::BaseBtn::ListenerHandle> _clickHandles;
};

}  // namespace kestrune
