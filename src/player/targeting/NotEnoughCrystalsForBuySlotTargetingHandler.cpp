/*
 * Compares the player's money with the current slot price and passes when either currency falls
 * short. The targeting parameters are not read, so the criterion applies on every call.
 */
#include "player/targeting/NotEnoughCrystalsForBuySlotTargetingHandler.h"

#include "content/drops/Price.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

NotEnoughCrystalsForBuySlotTargetingHandler::NotEnoughCrystalsForBuySlotTargetingHandler(
    const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> NotEnoughCrystalsForBuySlotTargetingHandler::Handle(
    const ResponseTargeting& /*targeting*/) {
    const auto& slotPrice = _playerController.CurrentSlotPrice();
    // With no price there is nothing to fall short of.
    if (slotPrice.empty()) return {true, false};
    const Price price(slotPrice);
    std::int32_t currency1 = 0;
    std::int32_t currency2 = 0;
    // Entries are matched by Id, not position, and a currency without an entry counts as 0.
    for (const auto& currency : _playerController.ServerData().Money.Counts) {
        if (currency.Id == MoneyData::Currency1) currency1 = currency.Count;
        if (currency.Id == MoneyData::Currency2) currency2 = currency.Count;
    }
    if (currency1 < price.GetCurrency1Count()) return {true, true};
    // A price of 100 and 5 against money of 100 and 4 passes here; the exact amount would not.
    return {true, currency2 < price.GetCurrency2Count()};
}

}  // namespace kestrune
