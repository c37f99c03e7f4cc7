/*
 * Passes the requests of the reward windows on to the session's game controller through a borrowed
 * pointer: nothing here deletes it, so it must stay valid for as long as calls come. Callbacks are
 * moved along and not kept.
 */
#include "ui/rewards/RewardGameController.h"

#include "player/GameController.h"

#include <utility>

namespace kestrune::ui {

void RewardGameController::StartCharacterDestroy(
    const std::string& characterId, std::function<void(const CharDestroyResponse&)> onDone,
    std::function<void()> onFailed) {
    // Without a controller onFailed stays silent too, so a caller cannot count on it to go on.
    if (_gameController)
        _gameController->StartCharacterDestroy(characterId, std::move(onDone), std::move(onFailed));
}

void RewardGameController::ModifierDestroy(
    std::int32_t modifierId, std::int32_t destroyCount,
    std::function<void(const ModifierDestroyResponse&)> callback, std::function<void()> onFailed) {
    if (_gameController)
        _gameController->ModifierDestroy(modifierId, destroyCount, std::move(callback),
                                         std::move(onFailed));
}

void RewardGameController::ShowFakeDrop(EDropPlace place) {
    if (_gameController) _gameController->ShowFakeDrop(place);
}

void RewardGameController::TryShowRateUsWindow(std::int32_t screenType,
                                               std::function<void()> onDone) {
    if (_gameController) _gameController->TryShowRateUsWindow(screenType, std::move(onDone));
}

}  // namespace kestrune::ui
