#include "tutorial/steps/ShowRewardInBetResultWindowController.h"

#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/BetResultWindow.h"

namespace kestrune {

using vornhald::debugging::tweens::DOVirtualDbg;

ShowRewardInBetResultWindowController::ShowRewardInBetResultWindowController(
    ui::WindowsManager& windowsManager)
    : _windowsManager(windowsManager) {}

bool ShowRewardInBetResultWindowController::PerformLoad(const std::string&) {
    return TopWindow::Wait(_windowsManager, _betResultWindow, _readyWait, [this] { OnReady(); }) &&
           IsReadyForInteraction();
}

void ShowRewardInBetResultWindowController::OnReady() {
    _areaTapRect = _betResultWindow->TutorialAreaTap();
    DispatchReadyForInteraction();
}

void ShowRewardInBetResultWindowController::PerformShowHand(Done onDone) {
    CancelDelayedHand();
    _stepTimeoutTween = DOVirtualDbg::DelayedCall(
        "ShowRewardInBetResultWindowController.PerformShowHand", HandDelay, [this] {
            if (Tools() == nullptr || !_areaTapRect) return;
            TutorialHandTool& hand = Tools()->HandTool();
            hand.ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Tap);
            hand.SetRotateHand({1.0f, -1.0f, 1.0f}, {0.0f, 0.0f, 90.0f});
        });
    if (onDone) onDone();
}

void ShowRewardInBetResultWindowController::CancelDelayedHand() {
    if (_stepTimeoutTween) _stepTimeoutTween->Kill();
    _stepTimeoutTween = nullptr;
}

void ShowRewardInBetResultWindowController::Dispose() {
    TutorialObjectController::Dispose();
    _readyWait.Stop();
    CancelDelayedHand();
    _betResultWindow = nullptr;
    _areaTapRect = nullptr;
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

}  // namespace kestrune
