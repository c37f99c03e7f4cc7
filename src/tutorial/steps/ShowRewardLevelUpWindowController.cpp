/*
 * Waits for the chest reward window, then points a delayed hand at its tap area and listens for
 * its close. The close itself reports the action as done, so the tracking hooks stay empty and the
 * step ends whether or not tracking was started.
 */
#include "tutorial/steps/ShowRewardLevelUpWindowController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/ChestRewardWindow.h"

namespace kestrune {

ShowRewardLevelUpWindowController::ShowRewardLevelUpWindowController(
    ui::WindowsManager& windowsManager)
    : _windowsManager(windowsManager) {}

bool ShowRewardLevelUpWindowController::PerformLoad(const std::string&) {
    return TopWindow::Wait(_windowsManager, _rewardWindow, _readyWait, [this] { OnReady(); }) &&
           IsReadyForInteraction();
}

void ShowRewardLevelUpWindowController::OnReady() {
    _areaTapRect = _rewardWindow->TutorialTapArea();
    // Subscribed only once the window is ready: a close before that does not report the action as
    // done.
    _closeSubscription = _rewardWindow->OnClose.Subscribe([this] { OnClose(); });
    DispatchReadyForInteraction();
}

void ShowRewardLevelUpWindowController::PerformShowHand(Done onDone) {
    _delayedHand.Show(Tools(), _areaTapRect, HandDelay,
                      "ShowRewardLevelUpWindowController.PerformShowHand");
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
    // Closed 0.4 s after the step is shown, the window would otherwise leave a hand due at 1 s.
    // Dispatching comes last because a listener may dispose this controller in response.
    _delayedHand.Cancel();
    TryHideHand();
    DispatchActionDone();
}

void ShowRewardLevelUpWindowController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    _closeSubscription.Dispose();
    _delayedHand.Cancel();
    _rewardWindow = nullptr;
    _areaTapRect = nullptr;
}

}  // namespace kestrune
