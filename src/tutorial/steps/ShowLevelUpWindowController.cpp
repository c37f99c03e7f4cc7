/*
 * Finishes the whole tutorial from the level-up window. Once the window is ready, OnReady collects
 * its two buttons, the mask images and the hand's target. Both buttons lead to the same OnClick,
 * which finishes the tutorial, switches the screen and reports the action done. Buttons and
 * listener handles are paired by index, so the button list must not change between the start and
 * the stop of tracking.
 */
#include "tutorial/steps/ShowLevelUpWindowController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/IFirstRunTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/LeveUpWindow.h"

namespace kestrune {

ShowLevelUpWindowController::ShowLevelUpWindowController(ui::WindowsManager& windowsManager,
                                                         ui::ScreensManager& screensManager,
                                                         IFirstRunTutorial& tutorial)
    : _windowsManager(windowsManager), _screensManager(screensManager), _tutorial(tutorial) {}

bool ShowLevelUpWindowController::PerformLoad(const std::string&) {
    // A false from Wait skips the readiness check and becomes the result.
    return TopWindow::Wait(_windowsManager, _leveUpWindow, _readyWait, [this] { OnReady(); }) &&
           IsReadyForInteraction();
}

void ShowLevelUpWindowController::OnReady() {
    _closeBtnWindow = _leveUpWindow->CloseBtn();
    _textBtn = _leveUpWindow->OkBtn();
    // The target is null when the button is missing or its transform is not a RectTransform.
    _areaTapRect = _textBtn ? dynamic_cast<engine::RectTransform*>(_textBtn->transform()) : nullptr;
    _neededGuiObjectsForAction = {_closeBtnWindow, _textBtn};
    _imagesTutorialMask = _leveUpWindow->TutorialMask();
    DispatchReadyForInteraction();
}

void ShowLevelUpWindowController::PerformShowHand(Done onDone) {
    _delayedHand.Show(Tools(), _areaTapRect, HandDelay,
                      "ShowLevelUpWindowController.PerformShowHand");
    // Runs right after the hand is scheduled, without waiting for the 1 s delay to pass.
    if (onDone) onDone();
}

void ShowLevelUpWindowController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::vector<TutorialHiderHole> ShowLevelUpWindowController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages(_imagesTutorialMask);
}

std::vector<engine::GameObject*> ShowLevelUpWindowController::EnumerateNeededGuiObjectsForAction() {
    return FirstRunHoles::ObjectsOf({_closeBtnWindow.get(), _textBtn.get()});
}

void ShowLevelUpWindowController::PerformStartActionTracking() {
    _clickHandles.clear();
    for (const engine::Ref<ui::BaseBtn>& button : _neededGuiObjectsForAction) {
        // A missing button still gets an empty handle, which keeps the two lists in step: with no
        // close button, the OK button's handle is still at index 1.
        _clickHandles.push_back(button ? button->AddListener([this] { OnClick(); })
                                       : ui::BaseBtn::ListenerHandle{});
    }
}

void ShowLevelUpWindowController::PerformStopActionTracking() {
    // Bounded by both sizes, so a stop without a start finds no handles and removes nothing.
    for (std::size_t i = 0; i < _neededGuiObjectsForAction.size() && i < _clickHandles.size();
         ++i) {
        if (_neededGuiObjectsForAction[i]) {
            _neededGuiObjectsForAction[i]->RemoveListener(_clickHandles[i]);
        }
    }
    _clickHandles.clear();
}

void ShowLevelUpWindowController::OnClick() {
    // Once: a second button tapped before the step is disposed changes nothing.
    if (!IsActionTracking()) return;
    // Tracking stops before the calls below, so a click that arrives during them is turned away by
    // the check above.
    TryStopActionTracking();
    _tutorial.FinishAllTutorial();
    _screensManager.SwitchToCollections(ui::SlideDirection::None,
                                        ui::ICollectionsScreen::ECollectionTab::Characters);
    DispatchActionDone();
}

void ShowLevelUpWindowController::Dispose() {
    // The base is disposed before the button list is cleared, because PerformStopActionTracking
    // needs that list to remove its listeners.
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    // Keeps a hand that is still delayed from appearing after the step is gone.
    _delayedHand.Cancel();
    _leveUpWindow = nullptr;
    _closeBtnWindow = nullptr;
    _textBtn = nullptr;
    _imagesTutorialMask.clear();
    _neededGuiObjectsForAction.clear();
    _areaTapRect = nullptr;
}

}  // namespace kestrune
