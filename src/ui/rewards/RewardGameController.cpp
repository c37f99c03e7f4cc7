#include "ui/rewards/RewardGameController.h"

#include "player/GameController.h"

#include <utility>

namespace kestrune::ui {

void RewardGameController::StartCharacterDestroy(
    const std::string& characterId, std::function<void(const CharDestroyResponse&)> onDone) {
    if (_gameController) _gameController->StartCharacterDestroy(characterId, std::move(onDone));
}

void RewardGameController::ModifierDestroy(
    std::int32_t modifierId, std::int32_t destroyCount,
    std::function<void(const ModifierDestroyResponse&)> callback) {
    if (_gameController)
        _gameController->ModifierDestroy(modifierId, destroyCount, std::move(callback));
}

void RewardGameController::ShowFakeDrop(EDropPlace place) {
    if (_gameController) _gameController->ShowFakeDrop(place);
}

void RewardGameController::TryShowRateUsWindow(std::int32_t screenType,
                                               std::function<void()> onDone) {
    if (_gameController) _gameController->TryShowRateUsWindow(screenType, std::move(onDone));
}

}  // namespace kestrune::ui
