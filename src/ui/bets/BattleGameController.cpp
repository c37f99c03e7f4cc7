/*
 * Forwards the battle calls and events to the session's controller, or does nothing when that
 * pointer is null. In the null case onDone is dropped without being called, so a caller must not
 * rely on it to learn that the request has ended.
 */
#include "ui/bets/BattleGameController.h"

#include "player/GameController.h"

#include <utility>

namespace kestrune::ui {

void BattleGameController::StartBattle(const std::string& characterId, const ArenaLibItem& arena,
                                       std::function<void()> onDone) {
    if (_gameController != nullptr) _gameController->StartBattle(characterId, arena, std::move(onDone));
}

void BattleGameController::StartTutorialBattle(const std::string& characterId,
                                               const ArenaLibItem& arena,
                                               std::function<void(const std::string&)> onDone) {
    if (_gameController != nullptr) {
        _gameController->StartTutorialBattle(characterId, arena, std::move(onDone));
    }
}

void BattleGameController::GetBattleInfo(const std::string& battleId,
                                         std::function<void(const ResponseBattle&)> onDone) {
    if (_gameController != nullptr) _gameController->GetBattleInfo(battleId, std::move(onDone));
}

vornhald::Event<const ResponseBattle&>& BattleGameController::OnBattleInfoGet() {
    // Gives out a reference to the event itself, not a copy, so subscribers reach the controller's
    // own event. The fallback spares callers a null check and lives as long as this object.
    return _gameController != nullptr ? _gameController->OnBattleInfoGet : _noBattleInfo;
}

vornhald::Event<const ResponseEvent&>& BattleGameController::OnEventGet() {
    return _gameController != nullptr ? _gameController->OnEventGet : _noEvents;
}

}  // namespace kestrune::ui
