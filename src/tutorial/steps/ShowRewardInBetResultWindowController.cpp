/*
 * Waits for the bet result window on top of the stack, takes its tap area and points a delayed
 * hand at it. Nothing here tracks an action, and the hand goes away only in Dispose.
 */
#include "tutorial/steps/ShowRewardInBetResultWindowController.h"

#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/BetResultWindow.h"

namespace kestrune {

ShowRewardInBetResultWindowController::ShowRewardInBetResultWindowController(
    ui::WindowsManager& windowsManager)
    : _windowsManager(windowsManager) {}

bool ShowRewardInBetResultWindowController::PerformLoad(const std::string&) {
    // Wait must come first, as it fills the window reference and starts the ready wait. A
    // different top window ends the load there.
    return TopWindow::Wait(_windowsManager, _betResultWindow, _readyWait, [this] { OnReady(); }) &&
           IsReadyForInteraction();
}

void ShowRewardInBetResultWindowController::OnReady() {
    // The area is stored before readiness is dispatched, so a listener that shows the hand at once
    // finds it.
    _areaTapRect = _betResultWindow->TutorialAreaTap();
    DispatchReadyForInteraction();
}

void ShowRewardInBetResultWindowController::PerformShowHand(Done onDone) {
    _delayedHand.Show(Tools(), _areaTapRect, HandDelay,
                      "ShowRewardInBetResultWindowController.PerformShowHand",
                      [](TutorialHandTool& hand) {
                          hand.SetRotateHand({1.0f, -1.0f, 1.0f}, {0.0f, 0.0f, 90.0f});
                      });
    // Reports done right away, without waiting for the delay of 1 s.
    if (onDone) onDone();
}

void ShowRewardInBetResultWindowController::Dispose() {
    TutorialObjectController::Dispose();
    _readyWait.Stop();
    // Cancelled before the hand is hidden, so a pending call cannot bring it back.
    _delayedHand.Cancel();
    _betResultWindow = nullptr;
    _areaTapRect = nullptr;
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

}  // namespace kestrune
