/*
 * Waits for the bottom panel, then steers a tutorial hand by window events. The load starts the
 * ready wait, whose callback OnReady looks up the button and its tap area and subscribes to the
 * window manager. From then on a shown window hides the hand, and the hiding of the last one puts
 * it back. Tracking adds the click listener, and a click starts the delay that reports the action
 * done.
 */
#include "tutorial/steps/ClickQuestsBottomPanelBtnController.h"

#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/IFirstRunTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/WindowsManager.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/PanelsManager.h"

namespace kestrune {

using vornhald::debugging::tweens::DOVirtualDbg;

ClickQuestsBottomPanelBtnController::ClickQuestsBottomPanelBtnController(
    ui::WindowsManager& windowsManager, ui::PanelsManager& panelsManager,
    IFirstRunTutorial& tutorial)
    : _windowsManager(windowsManager), _panelsManager(panelsManager), _tutorial(tutorial) {}

bool ClickQuestsBottomPanelBtnController::PerformLoad(const std::string&) {
    _bottomPanel = _panelsManager.GetBottomPanel();
    if (!_bottomPanel) return false;
    // OnReady may announce readiness while Start is still running; reading the flag afterwards
    // covers both that case and a later one.
    _readyWait.Start(*_bottomPanel, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void ClickQuestsBottomPanelBtnController::OnReady() {
    _questsBtn = _bottomPanel->AchievementBtn();
    _areaTapRect = _questsBtn ? _questsBtn->TutorialAreaTap() : nullptr;
    // With a window open the step stays unready here, and OnAllWindowsHided announces it later.
    if (_windowsManager.CurrentWindow() == nullptr) DispatchReadyForInteraction();
    _windowShow = _windowsManager.OnWindowShow.Subscribe([this](ui::Window*) { HideHand(); });
    _allWindowsHided = _windowsManager.OnAllWindowsHided.Subscribe([this] { OnAllWindowsHided(); });
}

void ClickQuestsBottomPanelBtnController::OnAllWindowsHided() {
    // This event can come many times during a step, so readiness is announced only if it has not
    // been yet, while the hand is placed again each time.
    if (!IsReadyForInteraction()) DispatchReadyForInteraction();
    PlaceHand();
}

void ClickQuestsBottomPanelBtnController::PerformShowHand(Done onDone) {
    PlaceHand();
    if (onDone) onDone();
}

void ClickQuestsBottomPanelBtnController::PerformHideHand() { HideHand(); }

void ClickQuestsBottomPanelBtnController::PlaceHand() {
    if (Tools() == nullptr || !_areaTapRect) return;
    TutorialHandTool& hand = Tools()->HandTool();
    hand.ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Tap);
    hand.SetRotateHand({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 110.0f});
}

void ClickQuestsBottomPanelBtnController::HideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

void ClickQuestsBottomPanelBtnController::PerformStartActionTracking() {
    _tutorial.TryDeactivateLock();
    _tutorial.TryDeactivateInteractionLocker();
    if (_questsBtn) _clickHandle = _questsBtn->AddListener([this] { OnQuestsClick(); });
}

void ClickQuestsBottomPanelBtnController::PerformStopActionTracking() {
    if (_questsBtn) _questsBtn->RemoveListener(_clickHandle);
    _clickHandle = 0;
}

void ClickQuestsBottomPanelBtnController::OnQuestsClick() {
    // A second tap while the delay runs finishes nothing more.
    if (_actionDelay) return;
    // Only Dispose clears the handle, so taps are ignored after the delay has fired too, and the
    // action is reported once per load.
    _actionDelay = DOVirtualDbg::DelayedCall("ClickQuestsBottomPanelBtnController.OnQuestsClick",
                                             ActionDelay, [this] { DispatchActionDone(); });
}

void ClickQuestsBottomPanelBtnController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    _windowShow.Dispose();
    _allWindowsHided.Dispose();
    // The pending callback holds a raw pointer to this controller, so it must be killed before the
    // handle is dropped.
    if (_actionDelay) _actionDelay->Kill();
    _actionDelay = nullptr;
    _bottomPanel = nullptr;
    _questsBtn = nullptr;
    _areaTapRect = nullptr;
    HideHand();
}

}  // namespace kestrune
