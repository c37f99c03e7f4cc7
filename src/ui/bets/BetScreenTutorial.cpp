/*
 * Plays the guided bet page from a queue of battle ids, one requested per configured arena. The
 * front id's info is fetched, its entrance plays, and only then do the timer and the bet buttons
 * start. An accepted vote or a timeout hides the battle, plays the card animation and fetches
 * whatever id is then at the front. That step doesn't pop the queue, so a finished id has to go
 * through RemoveTutorBattleId first or the same battle is shown again. The tutorial controller's
 * playing step decides whether an empty queue is refilled.
 */
#include "ui/bets/BetScreenTutorial.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SubTutorialEvent.h"
#include "content/drops/Price.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "player/EnergyController.h"
#include "server/game/TimeUtil.h"
#include "ui/bets/BetScreenAnimation.h"
#include "ui/bets/IBetGameController.h"
#include "ui/bets/IBetScreenTutorial.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/LightAnimation.h"

#include <algorithm>

namespace kestrune::ui {

namespace {

constexpr const char* kEmptyArenasError =
    "ControlLibrary.Instance.Client.tutorialBetsArenaSettings is empty";

}  // namespace

void BetScreenTutorial::RegisterComponent() {
    engine::ComponentRegistry::Register<BetScreenTutorial>("BetScreenTutorial");
}

// Must run before PrepareDataBattle, which requests nothing without a game controller. The
// tutorial controller may be null: battles then play without guiding steps.
void BetScreenTutorial::Init(std::shared_ptr<IBetGameController> gameController,
                             std::shared_ptr<EnergyController> energyController,
                             std::shared_ptr<BetRewardController> betRewardController,
                             std::shared_ptr<PlayerController> playerController,
                             std::shared_ptr<IBetScreenTutorial> tutorialController) {
    _gameController = std::move(gameController);
    _energyController = std::move(energyController);
    _betRewardController = std::move(betRewardController);
    _playerController = std::move(playerController);
    _tutorialController = std::move(tutorialController);
}

void BetScreenTutorial::Load() {
    // Cleared ahead of the base load, so a page loaded again reports not ready until its show
    // animation completes.
    _isTutorialReadyForInteraction = false;
    // No method of this class puts the multiply button back to normal, UpdateButtons included;
    // whoever takes it from MultiplyButton() has to enable it.
    _multiplyBtn->SetDisableState(true);
    BetScreen::Load();
}

bool BetScreenTutorial::CanGoBack() { return false; }

TextBtn* BetScreenTutorial::MultiplyButton() const { return _multiplyBtn.get(); }

LightAnimation* BetScreenTutorial::LightAnimationMultiply() const {
    return _lightAnimationMultiply.get();
}

void BetScreenTutorial::ShowAnimationComplete() {
    // Set before the event, so a listener that asks IsReadyForInteraction() already gets true.
    _isTutorialReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    BetScreen::ShowAnimationComplete();
}

std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem> BetScreenTutorial::TutorialArenas()
    const {
    std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem> arenas;
    const ControlLibrary* library = ControlLibrary::Instance();
    // A missing library, a missing client and an empty list all end in the same empty result and
    // the same logged error.
    if (const ControlClient* client = library != nullptr ? library->Client() : nullptr) {
        for (const ControlClient::ArenaSettingsItem& item : client->tutorialBetsArenaSettings) {
            arenas.push_back({item.key, item.value});
        }
    }
    if (arenas.empty()) vornhald::debugging::Debug::LogError(kEmptyArenasError);
    return arenas;
}

void BetScreenTutorial::PrepareDataBattle() {
    const auto arenas = TutorialArenas();
    if (arenas.empty() || !_gameController) return;
    // The count equals the number of arenas: three configured arenas ask for three battles.
    _gameController->GetBattleForBetTutorial(
        static_cast<std::int32_t>(arenas.size()), arenas,
        [this](const std::vector<std::string>& ids) { OnBattleTutorialGet(ids); });
}

void BetScreenTutorial::OnBattleTutorialGet(const std::vector<std::string>& battleIds) {
    if (battleIds.empty()) return;
    _tutorialBetBattleIds = battleIds;
    // The placed bets may come from an earlier visit, so the queue starts after them instead of at
    // its head.
    const std::int32_t placed = _tutorialController ? _tutorialController->GetPlacedBets() : 0;
    if (placed != 0) {
        // The modulo keeps the rotation inside the list. With ids a, b, c, d, e and 2 placed bets,
        // k is 2 and the queue becomes c, d, e, a, b; 7 placed bets give the same order.
        const auto k = static_cast<std::size_t>(placed) % _tutorialBetBattleIds.size();
        // Battles already bet on in an earlier visit go to the end, in their order.
        std::rotate(_tutorialBetBattleIds.begin(),
                    _tutorialBetBattleIds.begin() + static_cast<std::ptrdiff_t>(k),
                    _tutorialBetBattleIds.end());
    }
    _currentShowTutorialBetBattleId = _tutorialBetBattleIds.front();
    _gameController->GetBattleInfo(
        _currentShowTutorialBetBattleId,
        [this](const ResponseBattle& battle) { OnGetBattleInfo(battle); });
}

// Takes the answer to a refill. If it comes while a battle's id is still current, filling the
// queue is enough, because the running hide or attack animation ends in CheckNextTutorialBattleId.
void BetScreenTutorial::OnBattleTutorialUpdateBattleIds(const std::vector<std::string>& battleIds) {
    if (battleIds.empty()) return;
    _tutorialBetBattleIds = battleIds;
    // The cards left before the new battles came: nothing else would show the next one.
    if (_currentShowTutorialBetBattleId.empty() && !_isCleaning) CheckNextTutorialBattleId();
}

// The callback runs when the entrance ends, so neither the countdown nor a tutorial step begins
// while the cards are still moving. It also runs when the entrance is skipped.
void BetScreenTutorial::ShowTutorialBattle(const ResponseBattle& battle,
                                           std::function<void()> afterTimer) {
    _data = battle;
    LoadCharacters();
    ShowBattle([this, afterTimer = std::move(afterTimer)] {
        if (_leftLookBtn) _leftLookBtn->gameObject()->SetActive(false);
        if (_rightLookBtn) _rightLookBtn->gameObject()->SetActive(false);
        // Refilled for each battle, since the previous one leaves its remaining seconds here.
        _timeForBet = _durationTimer;
        StartTimer();
        if (afterTimer) afterTimer();
    });
}

// Used for the first battle of a visit only; later ones go through OnGetBattleInfoAfterOneMakeBet,
// so the subscription is made once per fetched list. An answer that arrives during cleaning, or
// has no id, is dropped.
void BetScreenTutorial::OnGetBattleInfo(const ResponseBattle& battle) {
    if (_isCleaning || battle.id.empty()) return;
    ShowTutorialBattle(battle, [this] {
        if (!_tutorialController) return;
        _tutorialController->ShowNextStepByTriggerId();
        _stepCompletedSubscription = _tutorialController->OnStepCompleted().Subscribe(
            [this](std::int32_t stepId) { OnStepCompleted(stepId); });
    });
}

void BetScreenTutorial::OnGetBattleInfoAfterOneMakeBet(const ResponseBattle& battle) {
    if (_isCleaning || battle.id.empty()) return;
    ShowTutorialBattle(battle, [this] {
        // The flag is raised by OnStepCompleted and used up here, so the next step waits until the
        // following battle has entered and is shown once, not again at each battle.
        if (!_showTutorialStepBetScreenChest) return;
        _showTutorialStepBetScreenChest = false;
        if (_tutorialController) _tutorialController->ShowNextStepByTriggerId();
    });
}

// Ends listening once the completed step has no trigger or is the first-win step. Completing the
// step of several bets doesn't open the next step at once but leaves a flag for the next battle's
// entrance.
void BetScreenTutorial::OnStepCompleted(std::int32_t stepId) {
    const std::int32_t trigger =
        _tutorialController ? _tutorialController->GetTriggerIdByStepId(stepId) : 0;
    if (trigger == 0 || trigger == IBetScreenTutorial::TutorialStepShowFirstBetWinEvent) {
        _stepCompletedSubscription.Dispose();
    } else if (trigger == IBetScreenTutorial::TutorialStepBetScreenMakeNBets) {
        _showTutorialStepBetScreenChest = true;
    }
}

void BetScreenTutorial::SetText() {
    const LocaleLibData* locale = Locale();
    if (locale == nullptr) return;
    _leftBetBtn->SetText(locale->screen.bet.betBtn);
    _rightBetBtn->SetText(locale->screen.bet.betBtn);
}

// The argument is ignored: unlike the base page, the multiplier isn't lowered to fit the energy.
// With 3 energy, multiplier 2 and a price of 2 a vote, the bet needs 4, so both bet buttons are
// disabled.
void BetScreenTutorial::UpdateButtons(bool) {
    const std::int32_t energy = Energy();
    if (energy <= 0 || energy < BetEnergy()) {
        _leftBetBtn->SetDisableState(false);
        _rightBetBtn->SetDisableState(false);
    } else {
        _leftBetBtn->SetNormalState();
        _rightBetBtn->SetNormalState();
    }
    if (UiFactory) {
        const Price price = BetPrice();
        _leftBetBtn->SetPrice(price, *UiFactory);
        _rightBetBtn->SetPrice(price, *UiFactory);
    }
    _multiplyBtn->SetText("x" + std::to_string(_voteMultiplier));
    if (const LocaleLibData* locale = Locale()) {
        _multiplyText->SetText(_voteMultiplier < MaxBet() ? locale->screen.bet.multiply
                                                          : locale->screen.bet.multiplyMax);
    }
}

void BetScreenTutorial::OnSkipBtnClick() {
    if (_skipBtn) _skipBtn->gameObject()->SetActive(false);
}

void BetScreenTutorial::OnMultiplyBtnClick() {
    ++_voteMultiplier;
    // Wraps to 1 past the limit: with a maximum of 3 the taps give 2, 3, 1. Without a level
    // MaxBet() is 0 and the multiplier stays 1.
    if (MaxBet() < _voteMultiplier) _voteMultiplier = 1;
    UpdateButtons(false);
}

void BetScreenTutorial::OnLeftBetBtnClick() { OnTutorialVote(true); }

void BetScreenTutorial::OnRightBetBtnClick() { OnTutorialVote(false); }

void BetScreenTutorial::OnTutorialVote(bool left) {
    StopTimeUpdate();
    _timerContent->SetActive(false);
    if (engine::ParticleSystem* reaction =
            left ? _leftReactionVFX.get() : _rightReactionVFX.get()) {
        reaction->Play();
    }
    // Disabled before the bet is sent, so a second tap can't place another bet on the same battle.
    _leftBetBtn->SetDisableState(true);
    _rightBetBtn->SetDisableState(true);
    _multiplyBtn->SetDisableState(true);
    LogBet(left ? 1 : 2);
    // The callback runs only for an accepted bet. The next battle waits for the end of the attack
    // animation, not for the end of HideBattle.
    TryBet(left ? _leftChar : _rightChar, [this, left](EBetStatus) {
        HideBattle([this] { HideFakeLikes(); });
        auto next = [this] { CheckNextTutorialBattleId(); };
        left ? _animationController->ShowLeftAttack(next)
             : _animationController->ShowRightAttack(next);
    });
}

void BetScreenTutorial::LogBet(std::int32_t side) {
    if (_tutorBetCounter > 2) return;
    if (_analyticsService) {
        // The first three votes map to three consecutive values starting at first_bet, so these
        // enumerators must stay adjacent and in order. Side 1 is left, 2 is right.
        const auto type = static_cast<SubTutorialType>(
            static_cast<std::int32_t>(SubTutorialType::first_bet) + _tutorBetCounter);
        _analyticsService->LogEvent(
            SubTutorialEvent(type, side, _playerController.get(), _settingsController.get()));
    }
    ++_tutorBetCounter;
}

void BetScreenTutorial::TryBet(const ResponseChar& character,
                               std::function<void(EBetStatus)> onDone) {
    // True for the third bet, as two are already placed before this one is sent, and only while
    // some tutorial step is playing. It tests that a step exists, not which trigger it has.
    const bool complete = _tutorialController && _tutorialController->PlayingStepTrigger() &&
                          _tutorialController->GetPlacedBets() == 2;
    const bool placed = _gameController && _gameController->BetTutorialBattle(
                                               _data.id, character.id, complete, BetEnergy());
    // The result is known at once here, unlike the base page's callback. A refusal leaves the
    // battle on screen and never calls onDone; the energy window's answer goes to OnEnergyBuyDone,
    // which refreshes the buttons.
    if (!placed) {
        if (WindowsManager) {
            WindowsManager->ShowEnergyBuy(
                _energyController, ScreensManager,
                [this](bool isSuccess, bool isAds) { OnEnergyBuyDone(isSuccess, isAds); });
        }
        return;
    }
    // Raised before onDone, because onDone leads to HideBattle, which checks whether the queue is
    // empty. A listener that removes the id here makes that check see the right queue.
    OnTrueBet.Raise(_currentShowTutorialBetBattleId);
    if (onDone) onDone(EBetStatus::Actual);
}

void BetScreenTutorial::ShowBattle(std::function<void()> onDone) {
    _content->SetActive(true);
    SetArena();
    _animationController->ShowBattle([this, onDone = std::move(onDone)] {
        // The callback comes first, so listeners of OnShowBattle find the timer already running.
        if (onDone) onDone();
        OnShowBattle.Raise();
    });
}

void BetScreenTutorial::StartTimer() {
    if (_skipBtn) _skipBtn->gameObject()->SetActive(false);
    StopTimeUpdate();
    SetTimer();
    // SetTimer has just started a bar tween; it is stopped so that it can't pull the bar away from
    // the full value set next.
    if (_timerBarTween) _timerBarTween->Kill();
    _timerBarTween = nullptr;
    _timerProgressbar->SetValue(1.0f);
    _timerContent->SetActive(true);
    UpdateButtons(false);
    StartTimerRoutine();
}

void BetScreenTutorial::StopTimer() { StopTimeUpdate(); }

// Starts over with the full time; the seconds left at StopTimer, or set through SetTimeForBet, are
// discarded.
void BetScreenTutorial::ContinueTimer() {
    _timeForBet = _durationTimer;
    StartTimer();
}

void BetScreenTutorial::SetTimer() {
    _timer->SetText(TimeUtil::SecondsToTime(std::max(_timeForBet, 0), false, false, true, true));
    if (_timerBarTween) _timerBarTween->Kill();
    // The casts keep the fraction: 45 of 60 seconds moves the bar to 0.75, where integer division
    // would give 0. The previous tween is killed above so that two don't drive the same bar.
    _timerBarTween =
        tween::DOValue(_timerProgressbar.get(),
                       static_cast<float>(_timeForBet) / static_cast<float>(_durationTimer), 0.2f);
}

void BetScreenTutorial::TimerFinished() {
    StopTimeUpdate();
    _leftBetBtn->SetDisableState(true);
    _rightBetBtn->SetDisableState(true);
    _multiplyBtn->SetDisableState(true);
    // Raised only when the countdown reached exactly zero, and before HideBattle, so a listener
    // can still remove the id ahead of the refill check.
    if (_timeForBet == 0) TimerIsFinished.Raise(_currentShowTutorialBetBattleId);
    HideFakeLikes();
    HideBattle(nullptr);
    _animationController->HideCards([this] { CheckNextTutorialBattleId(); });
}

void BetScreenTutorial::HideBattle(std::function<void()> onDone) {
    // Asked for at the start of hiding, so the answer has the length of the closing animation to
    // arrive before the next id is needed.
    CheckPullBattleIds();
    _multiplyBtn->SetDisableState(true);
    BetScreen::HideBattle(std::move(onDone));
}

bool BetScreenTutorial::StepPlays(std::int32_t trigger) const {
    if (!_tutorialController) return false;
    const std::optional<std::int32_t> playing = _tutorialController->PlayingStepTrigger();
    // No playing step is an empty optional, which differs from a step whose trigger is 0.
    return playing && *playing == trigger;
}

void BetScreenTutorial::CheckPullBattleIds() {
    // Refills only an empty queue, and only during the step of several bets; in other steps the
    // page stops when the queue runs out.
    if (!_tutorialBetBattleIds.empty() ||
        !StepPlays(IBetScreenTutorial::TutorialStepBetScreenMakeNBets)) {
        return;
    }
    const auto arenas = TutorialArenas();
    if (arenas.empty() || !_gameController) return;
    _gameController->GetBattleForBetTutorial(
        static_cast<std::int32_t>(arenas.size()), arenas,
        [this](const std::vector<std::string>& ids) { OnBattleTutorialUpdateBattleIds(ids); });
}

void BetScreenTutorial::CheckNextTutorialBattleId() {
    // Cleared even when nothing follows: the empty id tells OnBattleTutorialUpdateBattleIds that
    // the page is idle and that it must show the next battle itself.
    _currentShowTutorialBetBattleId.clear();
    if (_tutorialBetBattleIds.empty() || !_gameController) return;
    _currentShowTutorialBetBattleId = _tutorialBetBattleIds.front();
    _gameController->GetBattleInfo(
        _currentShowTutorialBetBattleId,
        [this](const ResponseBattle& battle) { OnGetBattleInfoAfterOneMakeBet(battle); });
}

void BetScreenTutorial::RemoveTutorBattleId(const std::string& battleId) {
    const auto found =
        std::find(_tutorialBetBattleIds.begin(), _tutorialBetBattleIds.end(), battleId);
    // An unknown id is ignored, so removing the same id twice does no harm unless the queue holds
    // it twice.
    if (found != _tutorialBetBattleIds.end()) _tutorialBetBattleIds.erase(found);
}

void BetScreenTutorial::Bind(engine::Binder& binder) {
    BetScreen::Bind(binder);
    binder.References("_tutorialMaskScreens", _tutorialMaskScreens);
    binder.References("_tutorialMaskBetsBtn", _tutorialMaskBetsBtn);
    binder.References("_tutorialMaskMultiplyBtn", _tutorialMaskMultiplyBtn);
    binder.Reference("_tutorialMaskArenaType", _tutorialMaskArenaType);
    binder.Reference("_tutorialMaskTimer", _tutorialMaskTimer);
    binder.Reference("_tutorialMaskChest", _tutorialMaskChest);
}

}  // namespace kestrune::ui
