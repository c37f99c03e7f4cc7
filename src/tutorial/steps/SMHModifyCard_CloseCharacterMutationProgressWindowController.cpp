/*
 * Follows the mutation progress window from its opening to its closing and moves the hand as the
 * window's state changes. Collect subscribes to six window events; five of them hide the hand or
 * point it at the close area, a rect the window supplies, or the OK button. The sixth, the hiding
 * of the window, ends the step through a delayed call that reports progress, switches the page and
 * dispatches completion. The handlers drop their own subscriptions, so they act once per load.
 */
#include "tutorial/steps/SMHModifyCard_CloseCharacterMutationProgressWindowController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterMutationProgressWindow.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune {

namespace {

constexpr std::int32_t kQuestType = 4;
constexpr float kHideToQuestsSeconds = 1.0f;

}  // namespace

SMHModifyCard_CloseCharacterMutationProgressWindowController::
    SMHModifyCard_CloseCharacterMutationProgressWindowController(ui::WindowsManager* windowsManager,
                                                                 ui::ScreensManager* screensManager)
    : ShowMeHowObjectController(),
      _windowsManager(windowsManager),
      _screensManager(screensManager) {}

bool SMHModifyCard_CloseCharacterMutationProgressWindowController::PerformLoad(const std::string&) {
    return LoadTopWindow(_windowsManager, _characterMutationProgressWindow,
                         [this] { return Collect(); });
}

bool SMHModifyCard_CloseCharacterMutationProgressWindowController::Collect() {
    ui::CharacterMutationProgressWindow* window = _characterMutationProgressWindow.get();
    if (window == nullptr) return false;
    _stateAnimation = window->OnStateAnimationEvent.Subscribe([this] { OnStateAnimation(); });
    _animationWaitTap = window->OnAnimationWaitTapEvent.Subscribe(
        [this](engine::RectTransform* rect) { OnAnimationWaitTap(rect); });
    _hideCharComplete = window->OnHideCharCompleteEvent.Subscribe([this] { OnHideCharComplete(); });
    _showGetNowBtn = window->OnShowGetNowBtnEvent.Subscribe([this] { OnShowGetNowBtn(); });
    _completeState = window->OnCompleteStateEvent.Subscribe([this] { OnCompleteState(); });
    _hide = window->OnHide.Subscribe([this] { OnWindowHide(); });
    _speedUpBtn = window->SpeedUpBtn();
    if (ui::PriceBtn* speedUp = _speedUpBtn.get()) speedUp->gameObject()->SetActive(false);
    _closeBtnAreaTapRect = window->CloseBtnAreaTap();
    _okBtn = window->OkBtn();
    return true;
}

// Completion is reported before the hand is placed, so the callback runs while the hand is not yet
// on the close area.
void SMHModifyCard_CloseCharacterMutationProgressWindowController::PerformShowHand(Done onDone) {
    if (onDone) onDone();
    PointAtClose();
}

// Works on the hand tool directly, since the turn of the hand has to be set as well. That comes
// after ShowHand, and both are skipped when the tools or the close area are gone.
void SMHModifyCard_CloseCharacterMutationProgressWindowController::PointAtClose() {
    if (Tools() == nullptr || !_closeBtnAreaTapRect) return;
    TutorialHandTool& hand = Tools()->HandTool();
    hand.ShowHand(_closeBtnAreaTapRect.get(), TutorialHand::ActionType::Tap);
    hand.SetRotateHand({1.0f, -1.0f, 1.0f}, {0.0f, 0.0f, 90.0f});
}

void SMHModifyCard_CloseCharacterMutationProgressWindowController::PerformHideHand() {
    HideHandThroughTool();
}

// Names the window's parent when it has one, which takes in whatever else sits under that parent,
// and otherwise the window itself. A window already destroyed gives an empty list.
std::vector<engine::GameObject*>
SMHModifyCard_CloseCharacterMutationProgressWindowController::EnumerateNeededGuiObjectsForAction() {
    ui::CharacterMutationProgressWindow* window = _characterMutationProgressWindow.get();
    if (window == nullptr) return {};
    engine::Transform* parent = window->transform()->parent();
    return {parent != nullptr ? parent->gameObject() : window->gameObject()};
}

void SMHModifyCard_CloseCharacterMutationProgressWindowController::OnStateAnimation() {
    _stateAnimation.Dispose();
    HideHandThroughTool();
}

void SMHModifyCard_CloseCharacterMutationProgressWindowController::OnAnimationWaitTap(
    engine::RectTransform* rect) {
    _animationWaitTap.Dispose();
    PointHand(rect, false);
}

void SMHModifyCard_CloseCharacterMutationProgressWindowController::OnHideCharComplete() {
    _hideCharComplete.Dispose();
    // The wait for a tap is over once the character is hidden; a late event would put the hand
    // back on its rect.
    _animationWaitTap.Dispose();
    HideHandThroughTool();
}

// The hand may have been hidden or moved by earlier events, so it is hidden and then placed on the
// close area afresh.
void SMHModifyCard_CloseCharacterMutationProgressWindowController::OnShowGetNowBtn() {
    _showGetNowBtn.Dispose();
    HideHandThroughTool();
    PointAtClose();
}

void SMHModifyCard_CloseCharacterMutationProgressWindowController::OnCompleteState() {
    _completeState.Dispose();
    HideHandThroughTool();
    // The OK button is resolved when the callback runs, two frames later, and not at the moment of
    // the event.
    InvokeAfterWaitFrame([this] { PointHand(RectOf(_okBtn.get()), false); }, 2);
}

// Closing the window finishes the step from whatever state it was in, even if some of the other
// events did not fire.
void SMHModifyCard_CloseCharacterMutationProgressWindowController::OnWindowHide() {
    if (Tutorial() != nullptr) {
        Tutorial()->LogSMHModifyCard(ShowMeHowPlace::exit_mod_window, ShowMeHowStatus::none);
    }
    // Comes before the delay, so that no further window event can bring the hand back during it.
    DetachWindowEvents();
    HideHandThroughTool();
    KillTween(_stepTimeoutTween);
    _stepTimeoutTween = DelayedCall(
        kHideToQuestsSeconds,
        [this] {
            // The handle is released before the calls that follow, so a Dispose they might trigger
            // does not try to kill the tween that is running.
            _stepTimeoutTween.reset();
            // Progress is set before the switch to the daily quests, so the page opens with the
            // quest already advanced, and completion comes last.
            if (Tutorial() != nullptr) Tutorial()->SetProgressSMHQuest(kQuestType, 1);
            if (_screensManager != nullptr) {
                _screensManager->SwitchToDailyQuest(ui::SlideDirection::None);
            }
            DispatchActionDone();
        },
        "SMHModifyCard_CloseCharacterMutationProgressWindowController :: OnWindowHide (1)");
}

// Some subscriptions may already have been disposed by their own handlers, so disposing twice has
// to stay harmless.
void SMHModifyCard_CloseCharacterMutationProgressWindowController::DetachWindowEvents() {
    _stateAnimation.Dispose();
    _animationWaitTap.Dispose();
    _hideCharComplete.Dispose();
    _showGetNowBtn.Dispose();
    _completeState.Dispose();
    _hide.Dispose();
}

// Killing the delayed call matters because it captures this. A step disposed within the second
// after the window hides therefore sets no quest progress and does not switch the page.
void SMHModifyCard_CloseCharacterMutationProgressWindowController::Dispose() {
    ShowMeHowObjectController::Dispose();
    DetachWindowEvents();
    KillTween(_stepTimeoutTween);
    _characterMutationProgressWindow = nullptr;
    _speedUpBtn = nullptr;
    _okBtn = nullptr;
    _closeBtnAreaTapRect = nullptr;
    HideHandThroughTool();
}

}  // namespace kestrune
