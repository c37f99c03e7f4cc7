/*
 * Waits for the quests page, obtains a quest row from it through an event, and points the hand at
 * that row's claim button. Loading runs as a chain: PerformLoad, OnScreenReady, OnShowMeHowQuest,
 * then ShowHandClaim, which alone declares the step ready. The claim tap and a timeout both end in
 * Finish.
 */
#include "tutorial/steps/SMH_TakeQuestItemDropReadyController.h"

#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/shop/DailyQuestScreen.h"
#include "ui/shop/FixedQuestItem.h"

namespace kestrune {

SMH_TakeQuestItemDropReadyController::SMH_TakeQuestItemDropReadyController(
    ui::ScreensManager* screensManager)
    : ShowMeHowObjectController(), _screensManager(screensManager) {}

bool SMH_TakeQuestItemDropReadyController::PerformLoad(const std::string&) {
    auto* screen = _screensManager != nullptr
                       ? dynamic_cast<ui::DailyQuestScreen*>(_screensManager->CurrentScreen())
                       : nullptr;
    if (screen == nullptr) return false;
    _dailyQuestScreen = screen;
    // The page's readiness only asks it for the row; the row makes the step ready.
    CollectWhenReady(screen->IsReadyForInteraction, screen->ReadyForInteractionEvent(),
                     [this] { return OnScreenReady(); });
    // False even when the page was found, because readiness is dispatched later by ShowHandClaim.
    return false;
}

bool SMH_TakeQuestItemDropReadyController::OnScreenReady() {
    if (Tutorial() == nullptr) return false;
    // The subscription must exist before OnDayClickSMH is called below, since the row arrives
    // through this event and an early one would be missed.
    _showMeHowQuest = Tutorial()->ShowMeHowQuestEvent().Subscribe(
        [this](ui::FixedQuestItem* row) { OnShowMeHowQuest(row); });
    const std::int32_t questType = Tutorial()->SMHCurrentQuestType();
    // A type of -1 means there is no quest to ask for; the error is logged and the page is not
    // asked for a row.
    if (questType == -1) {
        vornhald::debugging::Debug::LogError(
            "[Show me How] : TakeQuestItemDropReadyController QuestType = " +
            std::to_string(questType));
        return false;
    }
    if (ui::DailyQuestScreen* screen = _dailyQuestScreen.get()) screen->OnDayClickSMH();
    return false;
}

void SMH_TakeQuestItemDropReadyController::OnShowMeHowQuest(ui::FixedQuestItem* row) {
    // Only the first event counts, even if its row is null, so a later one cannot replace the row
    // or start a second wait.
    _showMeHowQuest.Dispose();
    _questItem = row;
    if (row == nullptr) {
        vornhald::debugging::Debug::LogError(
            "[Show me How] : TakeQuestItemDropReadyController questItem is null");
        return;
    }
    InvokeAfterWaitFrame([this] { ShowHandClaim(); }, 2);
}

void SMH_TakeQuestItemDropReadyController::ShowHandClaim() {
    // The row is held by reference across the two-frame wait and checked again, as it may have
    // gone in the meantime.
    ui::FixedQuestItem* row = _questItem.get();
    if (row == nullptr) return;
    _claimBtn = row->ClaimBtn();
    _claimListener.Attach(_claimBtn.get(), [this] { Finish(); });
    PointHand(RectOf(_claimBtn.get()), true);
    KillTween(_stepTimeoutTween);
    _stepTimeoutTween = DelayedCall(
        ClaimSeconds,
        [this] {
            _stepTimeoutTween.reset();
            Finish();
        },
        "SMH_TakeQuestItemDropReadyController :: ShowHandClaim (1)");
    DispatchReadyForInteraction();
}

void SMH_TakeQuestItemDropReadyController::Finish() {
    // The tap and the timer race to get here, so both are shut off first; a tap after 1 s cancels
    // the call due at 3 s, and CompletedSMH is not run twice.
    _claimListener.Detach();
    KillTween(_stepTimeoutTween);
    if (Tutorial() != nullptr) Tutorial()->CompletedSMH();
    DispatchActionDone();
}

void SMH_TakeQuestItemDropReadyController::PerformShowHand(Done onDone) {
    // Nothing to show here: ShowHandClaim has placed the hand before the step reports itself
    // ready.
    if (onDone) onDone();
}

void SMH_TakeQuestItemDropReadyController::PerformHideHand() { HideHandThroughTool(); }

std::vector<engine::GameObject*>
SMH_TakeQuestItemDropReadyController::EnumerateNeededGuiObjectsForAction() {
    if (ui::TextBtn* claim = _claimBtn.get()) return {claim->gameObject()};
    return {};
}

void SMH_TakeQuestItemDropReadyController::Dispose() {
    ShowMeHowObjectController::Dispose();
    _showMeHowQuest.Dispose();
    _dailyQuestScreen = nullptr;
    _questItem = nullptr;
    _claimListener.Detach();
    _claimBtn = nullptr;
    KillTween(_stepTimeoutTween);
    HideHandThroughTool();
}

}  // namespace kestrune
