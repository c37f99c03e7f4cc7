/*
 * Runs a betting step on the current screen. Once the screen is ready, the code subscribes to its
 * events and stops its timer, which goes on when the hand is to be shown. Each battle shown starts
 * an endless hand loop over the two bet buttons, while accepted bets raise a count that is also
 * stored in the tutorial object. The end of the step is tested in the button listener, not in the
 * bet event, so it depends on the count reached by the time of a tap.
 */
#include "tutorial/steps/BetScreenTutorialMakeNBetsController.h"

#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/IFirstRunTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/bets/BetScreenTutorial.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

using vornhald::debugging::Debug;

BetScreenTutorialMakeNBetsController::BetScreenTutorialMakeNBetsController(
    ui::ScreensManager& screensManager, IFirstRunTutorial& tutorial)
    : _screensManager(screensManager), _tutorial(tutorial) {}

// False has two meanings here: the current screen is of another type, or the screen was found but
// is not ready yet, in which case the wait calls OnReady later.
bool BetScreenTutorialMakeNBetsController::PerformLoad(const std::string&) {
    _betScreenTutorial = dynamic_cast<ui::BetScreenTutorial*>(_screensManager.CurrentScreen());
    if (!_betScreenTutorial) return false;
    _readyWait.Start(*_betScreenTutorial, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void BetScreenTutorialMakeNBetsController::OnReady() {
    ui::BetScreenTutorial& screen = *_betScreenTutorial;
    _timerIsFinished = screen.TimerIsFinished.Subscribe(
        [this](const std::string& battleId) { OnTimerIsFinished(battleId); });
    _onTrueBet =
        screen.OnTrueBet.Subscribe([this](const std::string& battleId) { OnTrueBet(battleId); });
    _onShowBattle = screen.OnShowBattle.Subscribe([this] { OnShowBattle(); });
    _hidedBabbles = false;
    _imagesMask = screen.TutorialMaskScreens();
    const auto& betMasks = screen.TutorialMaskBetsButton();
    // Both groups of masks go into one list because the hider's holes are made from that list
    // alone.
    _imagesMask.insert(_imagesMask.end(), betMasks.begin(), betMasks.end());
    _leftBetBtn = screen.LeftBetButton();
    _rightBetBtn = screen.RightBetButton();
    _buttons = {_leftBetBtn, _rightBetBtn};
    // The count goes on from the stored value, so a replayed step may start above 0.
    _currentPlacedBets = _tutorial.GetPlacedBets();
    // The timer stands still from here until PerformShowHand continues it.
    screen.StopTimer();
    DispatchReadyForInteraction();
}

// No hand is started here, as OnShowBattle does that; this only lets the timer run and reports
// completion at once.
void BetScreenTutorialMakeNBetsController::PerformShowHand(Done onDone) {
    if (_betScreenTutorial) _betScreenTutorial->ContinueTimer();
    if (onDone) onDone();
}

void BetScreenTutorialMakeNBetsController::PerformHideHand() {
    KillLoop();
    HideHand();
}

std::vector<TutorialHiderHole> BetScreenTutorialMakeNBetsController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages(_imagesMask);
}

std::vector<engine::GameObject*>
BetScreenTutorialMakeNBetsController::EnumerateNeededGuiObjectsForAction() {
    return FirstRunHoles::ObjectsOf({_leftBetBtn.get(), _rightBetBtn.get()});
}

void BetScreenTutorialMakeNBetsController::OnShowBattle() {
    KillLoop();
    // With no bet placed the hand goes left, then right; at a count of 1 it goes right, then left.
    ui::PriceBtn* first = _currentPlacedBets == 0 ? _leftBetBtn.get() : _rightBetBtn.get();
    ui::PriceBtn* second = _currentPlacedBets == 0 ? _rightBetBtn.get() : _leftBetBtn.get();
    const engine::Ref<ui::PriceBtn> firstRef = first;
    const engine::Ref<ui::PriceBtn> secondRef = second;
    // The loop runs these callbacks again and again, so each tests its button and the tools every
    // time. They capture a bare `this`, which is why Dispose must kill the loop.
    const auto tapOn = [this](const engine::Ref<ui::PriceBtn>& button) {
        return [this, button] {
            if (Tools() != nullptr && button) {
                Tools()->HandTool().ShowHand(button.get(), TutorialHand::ActionType::Tap);
            }
        };
    };
    _loopTween = tween::Sequence::Create();
    _loopTween->AppendCallback(tapOn(firstRef));
    _loopTween->AppendInterval(HintSwitchSeconds);
    _loopTween->AppendCallback(tapOn(secondRef));
    // This second pause closes the round: first button at 0 s, second at 2 s, restart at 4 s.
    // Without it the hand would leave the second button at once.
    _loopTween->AppendInterval(HintSwitchSeconds);
    _loopTween->SetLoops(-1);
    _loopTween->SetUpdate(true);
    _loopTween->SetDebugLabel("BetScreenTutorialMakeNBetsController :: OnShowBattle (1)");
}

void BetScreenTutorialMakeNBetsController::OnTrueBet(const std::string& battleId) {
    // Counted and stored before the id is looked at, so a bet with an empty id still counts
    // towards NeedBets.
    ++_currentPlacedBets;
    _tutorial.SetPlacedBets(_currentPlacedBets);
    if (battleId.empty()) {
        Debug::LogWarning(
            "[BetScreenTutorialMake3BetsController] OnTrueBet:: _currentShowTutorialBetBattleId "
            "is empty");
    } else {
        _tutorial.SetFirstBetId(battleId);
    }
    if (_betScreenTutorial) _betScreenTutorial->RemoveTutorBattleId(battleId);
}

void BetScreenTutorialMakeNBetsController::OnTimerIsFinished(const std::string& battleId) {
    if (battleId.empty()) {
        Debug::LogWarning(
            "[BetScreenTutorialMake3BetsController] OnTimerIsFinished :: "
            "_currentShowTutorialBetBattleId is empty");
    }
    if (_betScreenTutorial) _betScreenTutorial->RemoveTutorBattleId(battleId);
}

void BetScreenTutorialMakeNBetsController::PerformStartActionTracking() {
    _clickHandles.clear();
    for (const engine::Ref<ui::BaseBtn>& button : _buttons) {
        // A missing button still gets a default handle, which keeps the two lists in step, since
        // removal pairs them by index.
        _clickHandles.push_back(button ? button->AddListener([this] { OnBetClick(); })
                                       : ui::BaseBtn::ListenerHandle{});
    }
}

void BetScreenTutorialMakeNBetsController::PerformStopActionTracking() {
    for (std::size_t i = 0; i < _buttons.size() && i < _clickHandles.size(); ++i) {
        if (_buttons[i]) _buttons[i]->RemoveListener(_clickHandles[i]);
    }
    _clickHandles.clear();
}

// The first tap also hides the text bubbles, and every tap stops the hand until the next battle is
// shown. With NeedBets at 2, a tap at a count of 1 does no more than this, while one at 2 ends the
// step.
void BetScreenTutorialMakeNBetsController::OnBetClick() {
    if (!_hidedBabbles) {
        if (Tools() != nullptr) Tools()->TryHideTextBubbles();
        _hidedBabbles = true;
    }
    KillLoop();
    HideHand();
    // At least, so that a count stored past the goal (a step replayed after a restart) still
    // ends the step.
    if (_currentPlacedBets >= NeedBets) DispatchActionDone();
}

void BetScreenTutorialMakeNBetsController::KillLoop() {
    if (_loopTween) _loopTween->Kill();
    _loopTween = nullptr;
}

void BetScreenTutorialMakeNBetsController::HideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

void BetScreenTutorialMakeNBetsController::Dispose() {
    TutorialActionObjectController::Dispose();
    // The wait and the subscriptions call back into this object, and OnReady uses the screen
    // without a test, so they end before the references are cleared.
    _readyWait.Stop();
    _timerIsFinished.Dispose();
    _onTrueBet.Dispose();
    _onShowBattle.Dispose();
    _betScreenTutorial = nullptr;
    _imagesMask.clear();
    _buttons.clear();
    _leftBetBtn = nullptr;
    _rightBetBtn = nullptr;
    KillLoop();
    HideHand();
}

}  // namespace kestrune
