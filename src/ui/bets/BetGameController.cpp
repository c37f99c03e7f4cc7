/*
 * Passes the bet screens' requests on to the game controller, each method testing the pointer
 * before using it. Callbacks are moved through, so no result is kept or changed on the way.
 * Without a game controller a request ends silently: the caller must not wait for a callback, as
 * the one it handed over is simply dropped.
 */
#include "ui/bets/BetGameController.h"

#include "player/GameController.h"
#include "server/responses/BattleBetResponse.h"

namespace kestrune::ui {

void BetGameController::GetBattleForBet(std::function<void(const ResponseBattle*)> onDone) {
    if (_gameController != nullptr) _gameController->GetBattleForBet(std::move(onDone));
}

void BetGameController::BetBattle(const std::string& battleId, const std::string& characterId,
                                  std::int32_t voteCount, std::function<void(EBetStatus)> onDone) {
    if (_gameController != nullptr) {
        _gameController->BetBattle(battleId, characterId, voteCount, std::move(onDone));
    }
}

// No callback is taken here: null goes in as the last argument and the caller learns the outcome
// from the returned bool. Without a game controller that is false.
bool BetGameController::BetTutorialBattle(const std::string& battleId,
                                          const std::string& characterId, bool complete,
                                          std::int32_t voteCount) {
    return _gameController != nullptr &&
           _gameController->BetTutorialBattle(battleId, characterId, complete, voteCount, nullptr);
}

void BetGameController::GetBattleForBetTutorial(
    std::int32_t count,
    const std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
    std::function<void(const std::vector<std::string>&)> onDone) {
    if (_gameController != nullptr) {
        _gameController->GetBattleForBetTutorial(count, arenas, std::move(onDone));
    }
}

void BetGameController::GetBattleInfo(const std::string& battleId,
                                      std::function<void(const ResponseBattle&)> onDone) {
    if (_gameController != nullptr) _gameController->GetBattleInfo(battleId, std::move(onDone));
}

// Without a game controller the answer is -1, which a caller has to tell apart from a real
// multiplier before calculating with it.
std::int32_t BetGameController::GetVoteMultiplierAfterClickMultiplyButtonInTutor() const {
    return _gameController != nullptr
               ? _gameController->GetVoteMultiplierAfterClickMultiplyButtonInTutor()
               : -1;
}

void BetGameController::SetVoteMultiplierAfterClickMultiplyButtonInTutor(std::int32_t value) {
    if (_gameController != nullptr)
        _gameController->SetVoteMultiplierAfterClickMultiplyButtonInTutor(value);
}

}  // namespace kestrune::ui
