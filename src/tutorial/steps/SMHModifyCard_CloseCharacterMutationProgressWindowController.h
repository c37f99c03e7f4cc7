#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

namespace ui {
class CharacterMutationProgressWindow;
class PriceBtn;
class ScreensManager;
class TextBtn;
class WindowsManager;
}  // namespace ui

// Modify a card, fourth step: follows the mutation progress window (its speed-up button hidden)
// with the hand through the evolve animation to the OK button; once the window starts to hide,
// however it was closed, the quest gets its progress and the quests page follows 1 s later.
class SMHModifyCard_CloseCharacterMutationProgressWindowController final
    : public ShowMeHowObjectController {
public:
    SMHModifyCard_CloseCharacterMutationProgressWindowController(
        ui::WindowsManager* windowsManager, ui::ScreensManager* screensManager);

    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override {}
    void PerformStopActionTracking() override {}

private:
    bool Collect();
    void PointAtClose();
    void DetachWindowEvents();
    void OnStateAnimation();
    void OnAnimationWaitTap(engine::RectTransform* rect);
    void OnHideCharComplete();
    void OnShowGetNowBtn();
    void OnCompleteState();
    void OnWindowHide();

    ui::WindowsManager* _windowsManager = nullptr;
    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::CharacterMutationProgressWindow> _characterMutationProgressWindow;
    engine::Ref<ui::PriceBtn> _speedUpBtn;
    engine::Ref<ui::TextBtn> _okBtn;
    engine::Ref<engine::RectTransform> _closeBtnAreaTapRect;
    std::shared_ptr<tween::Sequence> _stepTimeoutTween;
    vornhald::Subscription _stateAnimation;
    vornhald::Subscription _animationWaitTap;
    vornhald::Subscription _hideCharComplete;
    vornhald::Subscription _showGetNowBtn;
    vornhald::Subscription _completeState;
    vornhald::Subscription _hide;
};

}  // namespace kestrune
