#include "tutorial/steps/ShowRewardLevelUpWindowController.h"

#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/ChestRewardWindow.h"

namespace kestrune {

using vornhald::debugging::tweens::DOVirtualDbg;

ShowRewardLevelUpWindowController::ShowRewardLevelUpWindowController(
    ui::WindowsManager& windowsManager)
    : _windowsManager(windowsManager) {}

bool ShowRewardLevelUpWindowController::PerformLoad(const std::string&) {
    return TopWindow::Wait(_windowsManager, _rewardWindow, _readyWait, [this] { OnReady(); }) &&
           IsReadyForInteraction();
}

void ShowRewardLevelUpWindowController::OnReady() {
    _areaTapRect = _rewardWindow->TutorialTapArea();
    _closeSubscription = _rewardWindow->OnClose.Subscribe([this] { OnClose(); });
    DispatchReadyForInteraction();
}

void ShowRewardLevelUpWindowController::PerformShowHand(Done onDone) {
    CancelDelayedHand();
    _stepTimeoutTween = DOVirtualDbg::DelayedCall(
        "ShowRewardLevelUpWindowController.PerformShowHand", HandDelay, [this] {
            if (Tools() != nullptr && _areaTapRect) {
                Tools()->HandTool().ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Tap);
            }
        });
    if (onDone) onDone();
}

void ShowRewardLevelUpWindowController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::vector<engine::GameObject*>
ShowRewardLevelUpWindowController::EnumerateNeededGuiObjectsForAction() {
    // The whole window.
    if (!_rewardWindow || !IsReadyForInteraction()) return {};
    return {_rewardWindow->gameObject()};
}

void ShowRewardLevelUpWindowController::OnClose() {
    _closeSubscription.Dispose();
    CancelDelayedHand();
    TryHideHand();
    DispatchActionDone();
}

void ShowRewardLevelUpWindowController::CancelDelayedHand() {
    if (_stepTimeoutTween) _stepTimeoutTween->Kill();
    _stepTimeoutTween = nullptr;
}

void ShowRewardLevelUpWindowController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    _closeSubscription.Dispose();
    CancelDelayedHand();
    _rewardWindow = nullptr;
    _areaTapRect = nullptr;
}

}  // namespace kestrune
