// The voting controls of the bet page: the multiplier, the bet buttons' states and prices, and
// placing a bet with what each answer leads to.
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/VoteEvent.h"
#include "content/drops/Price.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/UserLevelLibItem.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Text.h"
#include "player/EnergyController.h"
#include "player/PlayerController.h"
#include "ui/bets/BetScreen.h"
#include "ui/bets/BetScreenAnimation.h"
#include "ui/bets/IBetGameController.h"
#include "ui/buttons/HoldBtnBehaviour.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"

#include <stdexcept>
#include <string>

namespace kestrune::ui {

namespace {

// Gives the suffix used in the bet event, so changing a string changes the reported value. A value
// outside the listed cases gives an empty string.
const char* ArenaTypeName(EArenaType type) {
    switch (type) {
        case EArenaType::Power: return "Power";
        case EArenaType::Beauty: return "Beauty";
        case EArenaType::Laughs: return "Laughs";
        case EArenaType::Fear: return "Fear";
    }
    return "";
}

// "real" or "fake", then "_" and the arena's type; a battle whose arena the library lacks (or
// names no known type) has no type to report.
std::string BattleTypeText(const ResponseBattle& battle) {
    // A battle of type "user" in a Power arena gives "real_Power"; any other battle type there
    // gives "fake_Power".
    std::string text = battle.battleType == "user" ? "real" : "fake";
    ArenaLibrary* arenas = ArenaLibrary::Instance();
    const ArenaLibItem* arena = arenas != nullptr ? arenas->GetItem(battle.arenaId) : nullptr;
    if (arena == nullptr) return text;
    try {
        return text + "_" + ArenaTypeName(arena->Type());
    } catch (const std::invalid_argument&) {
        // The concatenation above builds a new string, so text still holds just "real" or "fake"
        // when Type() throws.
        return text;
    }
}

}  // namespace

// Without a controller the energy counts as 0, which disables both bet buttons.
std::int32_t BetScreen::Energy() const {
    return _energyController ? _energyController->Count() : 0;
}

// With no level known the limit is 0, so the multiplier counts as being at its maximum and a tap
// returns it to 1.
std::int32_t BetScreen::MaxBet() const {
    const UserLevelLibItem* level =
        _playerController ? _playerController->GetCurrentLevelLibItem() : nullptr;
    return level != nullptr ? level->maxBet : 0;
}

std::int32_t BetScreen::EnergyPerVote() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    // Only the first entry of the price list is used, and a list that is empty is treated like a
    // missing client.
    const std::int32_t one = client != nullptr && !client->betPrice.empty()
                                 ? client->betPrice.front().GetEnergyCount()
                                 : 0;
    // A library without a bet price still takes one energy a vote (the server refuses a bet
    // of nothing).
    return one > 0 ? one : 1;
}

// The one source for the cost of a bet: the button check, the shown price and the amount sent all
// use it. Multiplier 3 at 2 energy a vote costs 6.
std::int32_t BetScreen::BetEnergy() const { return _voteMultiplier * EnergyPerVote(); }

Price BetScreen::BetPrice() const {
    Price price;
    price.Energy.value = BetEnergy();
    return price;
}

// Brings the bet buttons, prices and multiplier in line with the energy. While a vote holds
// _betButtonsLocked the bet buttons' state and the multiplier stay as they are, but prices and
// labels are still refreshed. With the flag set, 5 energy and a price of 2 lower a multiplier of 4
// to 2, as 8 and 6 are too much and 4 fits.
void BetScreen::UpdateButtons(bool isCheckCurrentEnergy) {
    const std::int32_t energy = Energy();
    if (!_betButtonsLocked) {
        // The energy a vote takes is the bet price, so the multiplier is lowered to what the
        // energy buys.
        if (isCheckCurrentEnergy && energy > 0) {
            while (_voteMultiplier > 1 && BetEnergy() > energy) --_voteMultiplier;
        }
        if (energy > 0 && energy >= BetEnergy()) {
            _leftBetBtn->SetNormalState();
            _rightBetBtn->SetNormalState();
            _lockButtonsByEnergy = false;
        } else {
            _leftBetBtn->SetDisableState(false);
            _rightBetBtn->SetDisableState(false);
            // Records that energy is the reason for the disabled buttons, which lets
            // OnEnergyCountChange enable them again later.
            _lockButtonsByEnergy = true;
        }
    }
    if (UiFactory) {
        const Price price = BetPrice();
        _leftBetBtn->SetPrice(price, *UiFactory);
        _rightBetBtn->SetPrice(price, *UiFactory);
    }
    _multiplyBtn->SetText("x" + std::to_string(_voteMultiplier));
    const LocaleLibData* locale = Locale();
    if (_voteMultiplier < MaxBet()) {
        if (locale != nullptr) _multiplyText->SetText(locale->screen.bet.multiply);
        _multiplyBtn->SetNormalState();
    } else {
        if (locale != nullptr) _multiplyText->SetText(locale->screen.bet.multiplyMax);
        _multiplyBtn->SetSpecialState();
    }
    // Comes last because it overrides the normal or special state chosen just above when the
    // energy doesn't cover the current bet.
    if (energy < BetEnergy()) _multiplyBtn->SetDisableState(false);
}

// Lowers the multiplier to what the energy buys without redrawing the buttons, so the caller has
// to refresh them. With no energy it is left alone, as the loop would otherwise drop it to 1.
void BetScreen::UpdateVoteMultiplier() {
    const std::int32_t energy = Energy();
    if (energy <= 0) return;
    while (_voteMultiplier > 1 && BetEnergy() > energy) --_voteMultiplier;
}

// Acts only on buttons disabled for lack of energy, never on those held by a vote. If a bet costs
// 4, a rise from 3 to 4 enables them, with the multiplier unchanged.
void BetScreen::OnEnergyCountChange() {
    if (!_betButtonsLocked && _lockButtonsByEnergy && Energy() >= BetEnergy()) {
        UpdateButtons(false);
    }
}

// The value is stored without a range check; one above MaxBet() shows the maximum label, and the
// next tap takes it to 1.
void BetScreen::SetVoteMultiplier(std::int32_t voteMultiplier) {
    _voteMultiplier = voteMultiplier;
    UpdateButtons(false);
}

void BetScreen::OnMultiplyBtnClick() {
    // A press that counts as a hold is handled in UpdateScreen, so it doesn't add a further step
    // here.
    if (_multiplyHoldBtn && _multiplyHoldBtn->IsButtonHold()) return;
    ++_voteMultiplier;
    if (MaxBet() < _voteMultiplier) _voteMultiplier = 1;
    UpdateButtons(false);
}

void BetScreen::UpdateScreen() {
    if (_multiplyHoldBtn && _multiplyHoldBtn->IsButtonHold()) {
        _multiplyTimer -= engine::Time::deltaTime();
        // During a hold the multiplier rises by one each time the timer runs out, and stops at the
        // maximum instead of wrapping to 1 as a tap does.
        if (_voteMultiplier < MaxBet() && _multiplyTimer <= 0.0f) {
            ++_voteMultiplier;
            _multiplyTimer = _multiplyHoldTime;
            UpdateButtons(false);
        }
    }
    UpdateSearchTimer();
}

void BetScreen::OnLeftBetBtnClick() { OnVote(true); }

void BetScreen::OnRightBetBtnClick() { OnVote(false); }

void BetScreen::OnVote(bool left) {
    StopTimeUpdate();
    _timerContent->SetActive(false);
    if (engine::ParticleSystem* reaction =
            left ? _leftReactionVFX.get() : _rightReactionVFX.get()) {
        reaction->Play();
    }
    // Set before the bet is sent, so an energy change that arrives meanwhile can't enable the
    // buttons through OnEnergyCountChange.
    _betButtonsLocked = true;
    _leftBetBtn->SetDisableState(true);
    _rightBetBtn->SetDisableState(true);
    TryBet(left ? _leftChar : _rightChar, [this, left](EBetStatus status) {
        if (status != EBetStatus::Actual) return;
        // Hiding and the attack start together; the search for the next battle waits for the
        // attack to end.
        HideBattle([this, left] {
            HideFakeLikes();
            engine::Text* otherAge = left ? _rightAge.get() : _leftAge.get();
            if (otherAge != nullptr) otherAge->gameObject()->SetActive(false);
        });
        auto next = [this] { SearchNextBattle(); };
        left ? _animationController->ShowLeftAttack(next)
             : _animationController->ShowRightAttack(next);
    });
}

// The answer comes through a callback, so the character is captured by value and the cost is fixed
// now. A multiplier changed in between alters neither the logged amount nor the total spent.
void BetScreen::TryBet(const ResponseChar& character, std::function<void(EBetStatus)> onDone) {
    if (!_gameController) return;
    const std::string battleId = _data.id;
    // The bet spends the price the buttons show.
    const std::int32_t spent = BetEnergy();
    _gameController->BetBattle(
        battleId, character.id, spent,
        [this, character, spent, onDone = std::move(onDone)](EBetStatus status) {
            switch (status) {
                case EBetStatus::Error:
                case EBetStatus::Expired: {
                    StopTimeUpdate();
                    if (!WindowsManager) return;
                    const LocaleLibData* locale = Locale();
                    // The battle is hidden and the next one searched for only from the alert's
                    // callback, so the cards stay behind the alert until then.
                    WindowsManager->ShowAlert(
                        locale != nullptr ? locale->windows.betError.title : "",
                        locale != nullptr ? locale->windows.betError.description : "",
                        locale != nullptr ? locale->windows.betError.btn : "",
                        [this] {
                            HideBattle([this] { HideFakeLikes(); });
                            _animationController->HideCards([this] { SearchNextBattle(); });
                        },
                        PopUpPlace::Cant_bid);
                    return;
                }
                // The battle stays and onDone isn't called, so the player can vote again; the lock
                // set by OnVote is released in OnEnergyBuyDone.
                case EBetStatus::NoEnergy:
                    if (WindowsManager) {
                        WindowsManager->ShowEnergyBuy(_energyController, ScreensManager,
                                                      [this](bool isSuccess, bool isAds) {
                                                          OnEnergyBuyDone(isSuccess, isAds);
                                                      });
                    }
                    return;
                default: break;
            }
            // Reached only for an accepted bet, so both totals leave out failed ones. Bets of 4
            // and 6 energy give a count of 2 and a total of 10.
            ++_betCount;
            _energySpend += spent;
            if (_playerController) _playerController->SetLastBetEndTime(_data.completeStamp);
            if (_analyticsService) {
                _analyticsService->LogEvent(VoteEvent(
                    VoteStatus::Bet, &character, character.id, _betCount, spent,
                    BattleTypeText(_data), _playerController.get(), _settingsController.get()));
            }
            // Runs before the event, so listeners are told after hiding and the attack have been
            // started.
            if (onDone) onDone(EBetStatus::Actual);
            OnTrueBetEvent.Raise();
        });
}

void BetScreen::OnEnergyBuyDone(bool isSuccess, bool isAds) {
    if (isSuccess) {
        if (WindowsManager) WindowsManager->ShowEnergyRestore(_energyController, nullptr);
        OnEnergyBuyLogAnalyticsService(isAds);
    }
    // Released after a cancelled purchase too, or the vote's lock would keep the buttons disabled.
    // If the energy is still short, UpdateButtons disables them for that reason instead, and a
    // later gain enables them.
    _betButtonsLocked = false;
    UpdateButtons(false);
}

// Reports the running totals of bets and energy, not a single bet, so it carries no character and
// no battle type.
void BetScreen::OnEnergyBuyLogAnalyticsService(bool isAds) {
    if (!_analyticsService) return;
    _analyticsService->LogEvent(
        VoteEvent(isAds ? VoteStatus::Add_energy_ads : VoteStatus::Add_energy_hard, nullptr, "",
                  _betCount, _energySpend, "", _playerController.get(), _settingsController.get()));
}

}  // namespace kestrune::ui
