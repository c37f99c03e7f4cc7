/*
 * Forwards the card views' price checks, payments and generation requests to the game controller
 * given at construction, testing that pointer for null on each call. The pointer is not owned, so
 * the controller has to outlive the last call made through here.
 */
#include "ui/collection/CardGameController.h"

#include "player/GameController.h"

#include <utility>

namespace kestrune::ui {

bool CardGameController::CheckPrice(const Price& price, std::string& currencyId) const {
    if (_gameController == nullptr) {
        // Emptied so that a currency left over from the caller's earlier check is not taken for
        // this one's result.
        currencyId.clear();
        return false;
    }
    return _gameController->CheckPrice(price, currencyId);
}

void CardGameController::PayPrice(const Price& price) {
    if (_gameController != nullptr) _gameController->PayPrice(price);
}

void CardGameController::SwitchGeneration(
    const std::string& characterId, const std::string& generationId,
    std::function<void(const CharSwitchModResponse&)> onDone) {
    if (_gameController != nullptr) {
        _gameController->SwitchGeneration(characterId, generationId, std::move(onDone));
    }
}

void CardGameController::GetModificationsInfo(
    const std::vector<std::string>& generations,
    std::function<void(const CharHistoryResponse&)> callback) {
    if (_gameController != nullptr) {
        _gameController->GetModificationsInfo(generations, std::move(callback));
    }
}

}  // namespace kestrune::ui
