/*
 * Brings the player to the battle's row and ends on a tap on it. Control runs from PerformLoad
 * through the ready wait to OnReady and then TakeRow, which repeats itself on a timer until the
 * row is listed and only then declares the step ready. The references TakeRow fills feed the hand,
 * the bubble, the hider hole and the click tracking. It also switches the list's scrolling off,
 * and OnClick switches it on again.
 */
#include "tutorial/steps/ShowEventItemFirstBattleWinController.h"

#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/IFirstRunTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialBubbleTool.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/bets/EventItem.h"
#include "ui/bets/EventsScreen.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/ScreensManager.h"

#include <utility>

namespace kestrune {

using vornhald::debugging::Debug;
using vornhald::debugging::tweens::DOVirtualDbg;

ShowEventItemFirstBattleWinController::ShowEventItemFirstBattleWinController(
    ui::ScreensManager& screensManager, IFirstRunTutorial& tutorial)
    : _screensManager(screensManager), _tutorial(tutorial) {}

bool ShowEventItemFirstBattleWinController::PerformLoad(const std::string&) {
    _eventsScreen = dynamic_cast<ui::EventsScreen*>(_screensManager.CurrentScreen());
    if (!_eventsScreen) return false;
    _myCardsContent = _eventsScreen->GetMyCardsContent();
    if (!_myCardsContent) return false;
    _readyWait.Start(*_myCardsContent, [this] { OnReady(); });
    // While the row is still missing, readiness comes later, through the dispatch at the end of
    // TakeRow.
    return IsReadyForInteraction();
}

void ShowEventItemFirstBattleWinController::OnReady() {
    // Done here and not in TakeRow, so that repeated looks for the row do not end the battle
    // again.
    _tutorial.EndBattleTutorial();
    TakeRow();
}

void ShowEventItemFirstBattleWinController::TakeRow() {
    // The delayed call that led here has fired, so its handle is dropped; Dispose then kills only
    // a look that is still pending.
    _rowWait = nullptr;
    if (!_myCardsContent) return;
    _eventItem = _myCardsContent->GetFirstBattleWinTutorEventItem();
    if (!_eventItem) {
        // The battle's result may come after the tab has shown (the battle ends later than the
        // bets, or the sync that brings it has not answered yet): look again until it is listed.
        if (!_rowMissingLogged) {
            // Logged once, since with a look every 0.25 s the warning would otherwise repeat about
            // four times a second.
            Debug::LogWarning("[ShowEventItemFirstBattleWinController] OnReady :: no battle row in "
                              "the my-cards tab yet");
            _rowMissingLogged = true;
        }
        _rowWait = DOVirtualDbg::DelayedCall("ShowEventItemFirstBattleWinController.TakeRow",
                                             RowLookPeriod, [this] { TakeRow(); });
        return;
    }
    // The list is frozen only after the row is found, so the player can still scroll while the
    // step waits.
    _myCardsContent->SetActiveScrollRectInMyCardsContent(false);
    _imageMask = _eventItem->TutorialMaskItem();
    _rectImageMask = _imageMask ? _imageMask->rectTransform() : nullptr;
    _button = _eventItem->TutorialBtn();
    _areaTapRect = _eventItem->TutorialAreaTap();
    DispatchReadyForInteraction();
}

void ShowEventItemFirstBattleWinController::PerformShowHand(Done onDone) {
    TutorialHandTool& hand = Tools()->HandTool();
    hand.ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Tap);
    // The -1 on x is what mirrors the hand.
    hand.SetRotateHand({-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
    if (onDone) onDone();
}

void ShowEventItemFirstBattleWinController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

void ShowEventItemFirstBattleWinController::PerformShowTextBubbles(
    const std::vector<TutorialStepLibItem::Bubble>& bubbles, Done onDone) {
    // Without the tools there is no bubble to show, but onDone still runs so that the caller is
    // not left waiting.
    if (Tools() == nullptr) {
        if (onDone) onDone();
        return;
    }
    TutorialBubbleTool& bubbleTool = Tools()->BubbleTool();
    bubbleTool.AddBubbles(bubbles);
    if (_rectImageMask) {
        // With corners 1 and 2 at (0, 2, 0) and (4, 2, 0), for instance, the bubble goes to (2, 2,
        // 0). Without a mask SetPositions is not called at all.
        const auto corners = _rectImageMask->GetWorldCorners();
        // The middle of the mask's top edge (upper left and upper right corners).
        const engine::Vector3 top = (corners[1] + corners[2]) * 0.5f;
        bubbleTool.SetPositions({top});
    }
    bubbleTool.ShowBubbles(std::move(onDone));
}

std::vector<TutorialHiderHole> ShowEventItemFirstBattleWinController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages({_imageMask});
}

std::vector<engine::GameObject*>
ShowEventItemFirstBattleWinController::EnumerateNeededGuiObjectsForAction() {
    return FirstRunHoles::ObjectsOf({_button.get()});
}

void ShowEventItemFirstBattleWinController::PerformStartActionTracking() {
    if (_button) _clickHandle = _button->AddListener([this] { OnClick(); });
}

void ShowEventItemFirstBattleWinController::PerformStopActionTracking() {
    if (_button) _button->RemoveListener(_clickHandle);
    _clickHandle = {};
}

void ShowEventItemFirstBattleWinController::OnClick() {
    if (_myCardsContent) _myCardsContent->SetActiveScrollRectInMyCardsContent(true);
    DispatchActionDone();
}

void ShowEventItemFirstBattleWinController::Dispose() {
    // The base goes first, while _button and the other references are still set, so that any
    // override it calls can still use them.
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    // The scheduled look captures a bare this, so it must not outlive the controller.
    if (_rowWait) _rowWait->Kill();
    _rowWait = nullptr;
    _eventsScreen = nullptr;
    _myCardsContent = nullptr;
    _eventItem = nullptr;
    _imageMask = nullptr;
    _rectImageMask = nullptr;
    _button = nullptr;
    _areaTapRect = nullptr;
}

}  // namespace kestrune
