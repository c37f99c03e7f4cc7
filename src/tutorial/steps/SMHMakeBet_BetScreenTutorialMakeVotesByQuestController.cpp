/*
 * Counts accepted bets against the quest's condition while pointing the hand at the two bet
 * buttons. PerformLoad reads the condition and Collect subscribes to the bet screen, whose events
 * then drive the step: a new battle starts a looping hand, and an accepted bet raises the count. A
 * button click merely stops the hand. When the count reaches the condition, progress is reported
 * at once, and a delayed call switches the page and ends the step.
 */
#include "tutorial/steps/SMHMakeBet_BetScreenTutorialMakeVotesByQuestController.h"

#include "content/library/FixedQuestLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/bets/BetScreen.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

namespace {

constexpr float kButtonSeconds = 2.0f;
constexpr float kLastBetToQuestsSeconds = 1.0f;

}  // namespace

SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::
    SMHMakeBet_BetScreenTutorialMakeVotesByQuestController(ui::ScreensManager* screensManager)
    : ShowMeHowObjectController(), _screensManager(screensManager) {}

bool SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::PerformLoad(const std::string&) {
    auto* screen = _screensManager != nullptr
                       ? dynamic_cast<ui::BetScreen*>(_screensManager->CurrentScreen())
                       : nullptr;
    FixedQuestLibrary* library = FixedQuestLibrary::Instance();
    const FixedQuestLibItem* quest =
        library != nullptr ? library->GetItemByType(QuestType) : nullptr;
    // A missing library or quest counts as 0 and fails the load. OnTrueBet raises the count before
    // comparing, so a condition of 0 would not be met by the first bet or any later one.
    _condition = quest != nullptr ? quest->condition : 0;
    if (screen == nullptr || _condition == 0) return false;
    _betScreen = screen;
    return CollectWhenReady(screen->IsReadyForInteraction(), screen->ReadyForInteractionEvent,
                            [this] { return Collect(); });
}

bool SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::Collect() {
    ui::BetScreen* screen = _betScreen.get();
    if (screen == nullptr) return false;
    // The subscriptions start here and not in PerformStartActionTracking, so stopping the tracking
    // detaches the buttons but bets are still counted.
    _trueBet = screen->OnTrueBetEvent.Subscribe([this] { OnTrueBet(); });
    _showBattle = screen->OnShowBattleEvent.Subscribe([this] { OnShowBattle(); });
    screen->SetVoteMultiplier(1);
    _leftBetBtn = screen->LeftBetButton();
    _rightBetBtn = screen->RightBetButton();
    _leftBetBtnRect = RectOf(_leftBetBtn.get());
    _rightBetBtnRect = RectOf(_rightBetBtn.get());
    _buttons = {_leftBetBtn.get(), _rightBetBtn.get()};
    _currentPlacedBets = 0;
    return true;
}

// Shows nothing itself; the hand appears when OnShowBattle fires.
void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::PerformShowHand(Done onDone) {
    if (onDone) onDone();
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::PerformHideHand() {
    HideHandThroughTool();
}

std::vector<engine::GameObject*>
SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    for (const auto& button : _buttons) {
        if (ui::BaseBtn* live = button.get()) objects.push_back(live->gameObject());
    }
    return objects;
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::PerformStartActionTracking() {
    _leftListener.Attach(_leftBetBtn.get(), [this] { OnBetClick(); });
    _rightListener.Attach(_rightBetBtn.get(), [this] { OnBetClick(); });
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::PerformStopActionTracking() {
    DetachButtons();
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::DetachButtons() {
    _leftListener.Detach();
    _rightListener.Detach();
}

// A click hides the hand but does not count as a bet: the count moves only when the screen reports
// the bet as accepted through OnTrueBet.
void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::OnBetClick() {
    KillSeqLoop();
    HideHandThroughTool();
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::OnShowBattle() {
    if (_currentPlacedBets == _condition) {
        _showBattle.Dispose();
        return;
    }
    // The count picks the button visited first: 0 accepted bets start on the left, 1 on the right,
    // 2 on the left again.
    if (_currentPlacedBets % 2 == 0) {
        ShowHand(_leftBetBtnRect.get(), _rightBetBtnRect.get());
    } else {
        ShowHand(_rightBetBtnRect.get(), _leftBetBtnRect.get());
    }
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::ShowHand(
    engine::RectTransform* first, engine::RectTransform* second) {
    KillSeqLoop();
    // The loop may still run when the buttons are destroyed, so its callbacks hold Refs and not
    // the raw pointers passed in.
    engine::Ref<engine::RectTransform> firstRect = first;
    engine::Ref<engine::RectTransform> secondRect = second;
    _loopSequence = tween::Sequence::Create();
    _loopSequence->InsertCallback(0.0f, [this, firstRect] { PointHand(firstRect.get(), false); });
    _loopSequence->InsertCallback(kButtonSeconds,
                                  [this, secondRect] { PointHand(secondRect.get(), false); });
    // Gives the second button its time. The first is pointed at 0 s, the second at 2 s, and the
    // cycle restarts at 4 s; without the interval it would restart right at the second callback.
    _loopSequence->AppendInterval(kButtonSeconds);
    // Repeats without end, so the loop stops only through KillSeqLoop.
    _loopSequence->SetLoops(-1);
    _loopSequence->SetDebugLabel(
        "SMHMakeBet_BetScreenTutorialMakeVotesByQuestController :: ShowHand (1)");
}

void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::KillSeqLoop() {
    KillTween(_loopSequence);
}

// With a condition of 3, the first two bets only raise the count and the third finishes the step.
void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::OnTrueBet() {
    ++_currentPlacedBets;
    if (_currentPlacedBets != _condition) return;
    // Both subscriptions end before the delay starts, so a bet or battle during that second
    // neither changes the count nor brings the hand back.
    _trueBet.Dispose();
    _showBattle.Dispose();
    DetachButtons();
    if (Tutorial() != nullptr) Tutorial()->SetProgressSMHQuest(QuestType, _currentPlacedBets);
    KillTween(_finishTween);
    _finishTween = DelayedCall(
        kLastBetToQuestsSeconds,
        [this] {
            // Dropped first, so that a Dispose reached from the calls below finds no running tween
            // to kill.
            _finishTween.reset();
            if (_screensManager != nullptr) {
                _screensManager->SwitchToDailyQuest(ui::SlideDirection::None);
            }
            DispatchActionDone();
        },
        "SMHMakeBet_BetScreenTutorialMakeVotesByQuestController :: OnTrueBet (1)");
}

// Both tweens capture this and must be killed here. Disposing during the final delay cancels the
// page switch and the completion, while the quest progress has already been set.
void SMHMakeBet_BetScreenTutorialMakeVotesByQuestController::Dispose() {
    ShowMeHowObjectController::Dispose();
    _trueBet.Dispose();
    _showBattle.Dispose();
    DetachButtons();
    _betScreen = nullptr;
    _leftBetBtn = nullptr;
    _rightBetBtn = nullptr;
    _leftBetBtnRect = nullptr;
    _rightBetBtnRect = nullptr;
    _buttons.clear();
    KillSeqLoop();
    KillTween(_finishTween);
    HideHandThroughTool();
}

}  // namespace kestrune
