#pragma once

#include "server/game/EDropPlace.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kestrune {

class CharactersController;
class DropTransaction;
class Drops;
class EnergyController;
class ModifiersController;
class MoneyController;
class PlayerController;
class RateUsController;
struct ResponseDrop;

// Applies the server's drops to the player model in two copies: the real values (currencies,
// energy, cards, modifiers, experience, slots) change at once, the displayed currencies and
// energy only as the reward icons fly to their counters. Each drop shown that way has an open
// transaction; when the last one closes, the displayed values are set to the real ones again.
// One per game session. Main thread only.
class DropController {
public:
    // Throws std::invalid_argument when a controller is missing (the rate-us controller may
    // be null: legendary cards then report no moment to ask for a rating).
    DropController(std::shared_ptr<PlayerController> playerController,
                   std::shared_ptr<MoneyController> moneyController,
                   std::shared_ptr<EnergyController> energyController,
                   std::shared_ptr<CharactersController> charactersController,
                   std::shared_ptr<ModifiersController> modifiersController,
                   std::shared_ptr<RateUsController> rateUsController);
    ~DropController();
    DropController(const DropController&) = delete;
    DropController& operator=(const DropController&) = delete;

    // Three passes in array order: every drop's slots, then every drop's cards, then every
    // drop's energy, currencies, user experience, card experience and modifiers.
    void ApplyRealDrop(const std::vector<ResponseDrop>& drops, EDropPlace place);
    // The displayed energy and currencies take each drop's gains.
    void ApplyFakeDrop(const std::vector<ResponseDrop>& drops);

    // Opens a transaction; ids count 0, 1, 2, ... from the controller's creation.
    std::int32_t CreateTransaction(EDropPlace place, std::shared_ptr<Drops> drops);
    // The open transaction, or null.
    std::shared_ptr<DropTransaction> GetTransaction(std::int32_t transactionId) const;
    // The oldest open transaction of that place, or null.
    std::shared_ptr<DropTransaction> GetTransaction(EDropPlace place) const;
    // An id that is not open does nothing.
    void CloseTransaction(std::int32_t transactionId);
    // Closes it; when it was the last one open, the displayed currencies and then the displayed
    // energy are set to the real values. One that is not open does nothing.
    void CloseTransaction(const std::shared_ptr<DropTransaction>& transaction);

private:
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<EnergyController> _energyController;
    std::shared_ptr<MoneyController> _moneyController;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<ModifiersController> _modifiersController;
    std::shared_ptr<RateUsController> _rateUsController;
    std::int32_t _transactionId = -1;
    // Open, oldest first.
    std::vector<std::shared_ptr<DropTransaction>> _transactions;
};

}  // namespace kestrune
