/*
 * Hands a list of server drops to the controllers that own each kind of reward, and keeps the list
 * of open drop transactions. A real drop runs in three passes over the whole list: slots, then
 * cards, then everything else. A fake drop touches only energy and the two currencies, through
 * their fake counts. Closing the last open transaction makes the money and energy controllers
 * sync.
 */
#include "player/DropController.h"

#include "content/drops/Drops.h"
#include "content/library/ECharacterRarityType.h"
#include "player/CharactersController.h"
#include "player/CharactersData.h"
#include "player/DropTransaction.h"
#include "player/EnergyController.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/MoneyData.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "server/responses/ResponseDrop.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {
namespace {

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    // Fails during construction, so the methods use these controllers without null checks. The
    // name completes the message.
    if (!dependency) throw std::invalid_argument(std::string("DropController: no ") + name);
    return dependency;
}

}  // namespace

// The rate-us controller is the one optional dependency; it may be null and is checked before use.
DropController::DropController(std::shared_ptr<PlayerController> playerController,
                               std::shared_ptr<MoneyController> moneyController,
                               std::shared_ptr<EnergyController> energyController,
                               std::shared_ptr<CharactersController> charactersController,
                               std::shared_ptr<ModifiersController> modifiersController,
                               std::shared_ptr<RateUsController> rateUsController)
    : _playerController(Required(std::move(playerController), "player controller")),
      _energyController(Required(std::move(energyController), "energy controller")),
      _moneyController(Required(std::move(moneyController), "money controller")),
      _charactersController(Required(std::move(charactersController), "characters controller")),
      _modifiersController(Required(std::move(modifiersController), "modifiers controller")),
      _rateUsController(std::move(rateUsController)) {}

DropController::~DropController() = default;

void DropController::ApplyRealDrop(const std::vector<ResponseDrop>& drops, EDropPlace place) {
    // Slots from all drops come first, so a card in the first drop arrives after slots granted by
    // the second.
    for (const ResponseDrop& drop : drops) {
        if (!drop.slots) continue;
        for (const auto& slot : *drop.slots) _playerController->AddSlots(slot.count);
    }

    for (const ResponseDrop& drop : drops) {
        if (!drop.cards) continue;
        for (const auto& card : *drop.cards) {
            CharactersData::Character character;
            character.LoadFromServer(card);
            // Read before the move below, after which character can no longer be relied on.
            const bool legendary = character.GetRarity() == ECharacterRarityType::Legendary;
            // false means the card did not come from burning, so its arrival is logged with the
            // place.
            _charactersController->AddCharacter(std::move(character), false, place);
            if (legendary && _rateUsController) {
                _rateUsController->OpenRateUsWindow("getLegendaryCard");
            }
        }
    }

    // Runs after the cards pass, so experience for a card from this same list is applied once that
    // card has been added. Amounts of zero or below are skipped.
    for (const ResponseDrop& drop : drops) {
        if (drop.energy > 0) _energyController->ChangeCount(drop.energy, false);
        if (drop.currency1 > 0) _moneyController->ChangeData(MoneyData::Currency1, drop.currency1);
        if (drop.currency2 > 0) _moneyController->ChangeData(MoneyData::Currency2, drop.currency2);
        if (drop.userXp > 0) _playerController->AddXp(drop.userXp);
        if (drop.cardXp) {
            for (const auto& entry : *drop.cardXp) {
                _charactersController->AddXp(entry.cardId, entry.count);
            }
        }
        if (drop.modifiers) {
            for (const auto& modifier : *drop.modifiers) {
                // -1 marks a count the server did not send: a reward never takes modifiers or
                // parts away.
                _modifiersController->AddModifier(modifier.id, std::max(0, modifier.count));
                _modifiersController->AddParts(modifier.id, std::max(0, modifier.parts));
            }
        }
    }
}

// Slots, cards, experience and modifiers in the drops are ignored here.
void DropController::ApplyFakeDrop(const std::vector<ResponseDrop>& drops) {
    for (const ResponseDrop& drop : drops) {
        if (drop.energy > 0) _energyController->ChangeFakeCount(drop.energy);
        if (drop.currency1 > 0) {
            _moneyController->ChangeFakeData(MoneyData::Currency1, drop.currency1);
        }
        if (drop.currency2 > 0) {
            _moneyController->ChangeFakeData(MoneyData::Currency2, drop.currency2);
        }
    }
}

std::int32_t DropController::CreateTransaction(EDropPlace place, std::shared_ptr<Drops> drops) {
    // The counter only goes up, so a closed transaction's id is not handed out again.
    _transactionId += 1;
    _transactions.push_back(
        std::make_shared<DropTransaction>(_transactionId, place, std::move(drops)));
    return _transactionId;
}

std::shared_ptr<DropTransaction> DropController::GetTransaction(std::int32_t transactionId) const {
    for (const auto& transaction : _transactions) {
        if (transaction->Id() == transactionId) return transaction;
    }
    return nullptr;
}

// New transactions go to the end, so with several open for one place the oldest is returned.
std::shared_ptr<DropTransaction> DropController::GetTransaction(EDropPlace place) const {
    for (const auto& transaction : _transactions) {
        if (transaction->Place() == place) return transaction;
    }
    return nullptr;
}

void DropController::CloseTransaction(std::int32_t transactionId) {
    // The local pointer keeps the transaction alive while it is erased from the list; an unknown
    // id does nothing.
    if (auto transaction = GetTransaction(transactionId)) CloseTransaction(transaction);
}

void DropController::CloseTransaction(const std::shared_ptr<DropTransaction>& transaction) {
    const auto found = std::find(_transactions.begin(), _transactions.end(), transaction);
    // Closing the same transaction twice stops here, so it cannot trigger a second sync.
    if (found == _transactions.end()) return;
    _transactions.erase(found);
    // With two open, closing one leaves the other and skips the sync; closing the second runs it.
    if (!_transactions.empty()) return;
    _moneyController->SyncData();
    _energyController->SyncData();
}

}  // namespace kestrune
