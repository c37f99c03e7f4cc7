/*
 * Guides the player through choosing an arena in the selection window and then moves on to the bet
 * tutorial screen. TopWindow::Wait leads to OnReady, which blocks the close and info buttons,
 * collects the rows, mask images and tap area, and only then announces readiness. The hand, the
 * holes and the needed objects are all served from that collected state, and OnSelectArena
 * releases the buttons and ends the step.
 */
#include "tutorial/steps/SelectArenaWindowForBattleController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune {

SelectArenaWindowForBattleController::SelectArenaWindowForBattleController(
    ui::WindowsManager& windowsManager, ui::ScreensManager& screensManager)
    : _windowsManager(windowsManager), _screensManager(screensManager) {}

bool SelectArenaWindowForBattleController::PerformLoad(const std::string&) {
    // IsReadyForInteraction is evaluated only if Wait returns true; otherwise the load reports
    // false and readiness comes through OnReady.
    return TopWindow::Wait(_windowsManager, _selectArenaWindow, _readyWait,
                           [this] { OnReady(); }) &&
           IsReadyForInteraction();
}

void SelectArenaWindowForBattleController::OnReady() {
    _selectArenaSubscription =
        _selectArenaWindow->OnSelectArenaTutorialItemEvent.Subscribe([this] { OnSelectArena(); });
    _closeBtn = _selectArenaWindow->CloseBtn();
    _infoBtn = _selectArenaWindow->InfoBtn();
    if (_closeBtn) _closeBtn->SetDisableState(true);
    if (_infoBtn) _infoBtn->Lock();
    // Cleared before filling so that another OnReady call would not list the rows twice. Null rows
    // may be stored here; EnumerateNeededGuiObjectsForAction filters them out.
    _neededGuiObjectsForAction.clear();
    for (const engine::Ref<ui::ArenaItem>& item : _selectArenaWindow->GetArenaItems()) {
        _neededGuiObjectsForAction.push_back(item);
    }
    _imagesTutorialMask = _selectArenaWindow->TutorialMask();
    _areaTapRect = _selectArenaWindow->TutorialAreaTap();
    DispatchReadyForInteraction();
}

void SelectArenaWindowForBattleController::PerformShowHand(Done onDone) {
    _delayedHand.Show(Tools(), _areaTapRect, HandDelay,
                      "SelectArenaWindowForBattleController.PerformShowHand");
    if (onDone) onDone();
}

std::vector<TutorialHiderHole> SelectArenaWindowForBattleController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages(_imagesTutorialMask);
}

std::vector<engine::GameObject*>
SelectArenaWindowForBattleController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    for (const engine::Ref<ui::ArenaItem>& item : _neededGuiObjectsForAction) {
        if (item) objects.push_back(item->gameObject());
    }
    return objects;
}

void SelectArenaWindowForBattleController::OnSelectArena() {
    // Disposing first makes the selection one-shot, so a repeated event cannot dispatch the action
    // or switch the screen again.
    _selectArenaSubscription.Dispose();
    if (_closeBtn) _closeBtn->SetNormalState();
    if (_infoBtn) _infoBtn->Unlock();
    DispatchActionDone();
    _screensManager.SwitchToBetTutorial(ui::SlideDirection::None);
}

void SelectArenaWindowForBattleController::HideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

void SelectArenaWindowForBattleController::Dispose() {
    TutorialActionObjectController::Dispose();
    // Stopping the wait comes before the window reference is cleared, because OnReady dereferences
    // _selectArenaWindow without a check.
    _readyWait.Stop();
    _selectArenaSubscription.Dispose();
    // The delayed hand is cancelled before HideHand runs at the end; a pending show could
    // otherwise bring the hand back after it was hidden.
    _delayedHand.Cancel();
    _selectArenaWindow = nullptr;
    _imagesTutorialMask.clear();
    _closeBtn = nullptr;
    _infoBtn = nullptr;
    _neededGuiObjectsForAction.clear();
    _areaTapRect = nullptr;
    HideHand();
}

}  // namespace kestrune
