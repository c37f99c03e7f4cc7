/*
 * Forwards the mutation windows' requests to the session's game controller and settles what each
 * one does when there is none. Payments and character changes then do nothing, a price check
 * fails, and the event source is one that stays silent. Callbacks are moved through, so this class
 * keeps none of them.
 */
#include "ui/collection/MutationGameController.h"

#include "content/drops/Price.h"
#include "player/GameController.h"

#include <utility>

namespace kestrune::ui {

vornhald::Event<const ResponseEvent&>& MutationGameController::OnEventGet() {
    // Both arms are existing objects, so the caller gets a reference to the event itself and can
    // subscribe without checking for a controller.
    return _gameController != nullptr ? _gameController->OnEventGet : _noEvents;
}

// The && short-circuits: without a controller currencyId keeps the value the caller passed in.
bool MutationGameController::CheckPrice(const Price& price, std::string& currencyId) const {
    // Without a game controller nothing can be paid for.
    return _gameController != nullptr && _gameController->CheckPrice(price, currencyId);
}

void MutationGameController::PayPrice(const Price& price) {
    if (_gameController != nullptr) _gameController->PayPrice(price);
}

void MutationGameController::RefundPrice(const Price& price) {
    if (_gameController != nullptr) _gameController->RefundPrice(price);
}

void MutationGameController::StartCharacterModifySpeedUp(const std::string& characterId,
                                                         std::int32_t speedupType,
                                                         std::function<void()> onDone,
                                                         std::function<void()> onFailed) {
    // Without a controller neither onDone nor onFailed runs; both are simply destroyed on return.
    if (_gameController == nullptr) return;
    _gameController->StartCharacterModifySpeedUp(characterId, speedupType, std::move(onDone),
                                                 std::move(onFailed));
}

void MutationGameController::StartCharacterRegenerate(const std::string& characterId,
                                                      const std::vector<std::int32_t>& mods,
                                                      std::function<void()> onDone) {
    if (_gameController != nullptr) {
        _gameController->StartCharacterRegenerate(characterId, mods, std::move(onDone));
    }
}

void MutationGameController::ApplyCharacterModification(const std::string& characterId) {
    if (_gameController != nullptr) _gameController->ApplyCharacterModification(characterId);
}

void MutationGameController::SwitchGeneration(
    const std::string& characterId, const std::string& generationId,
    std::function<void(const CharSwitchModResponse&)> onDone) {
    if (_gameController != nullptr) {
        _gameController->SwitchGeneration(characterId, generationId, std::move(onDone));
    }
}

void MutationGameController::TryShowRateUsWindow(std::int32_t screenType,
                                                 std::function<void()> onDone) {
    if (_gameController != nullptr) {
        _gameController->TryShowRateUsWindow(screenType, std::move(onDone));
    } else if (onDone) {
        // Unlike the other calls, this one runs its callback at once without a controller, so
        // whatever the caller does next still happens.
        onDone();
    }
}

}  // namespace kestrune::ui
