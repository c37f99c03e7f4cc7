/*
 * Counts the billing entries whose bankId equals the criterion's bankBuy and judges that count
 * with InRange.
 */
#include "player/targeting/BankBuyTargetingHandler.h"

#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune {

BankBuyTargetingHandler::BankBuyTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> BankBuyTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& buy = targeting.data.bankBuy;
    std::int32_t count = 0;
    for (const auto& item : _playerController.LocalData().Billing.items) {
        if (item.bankId == buy.bankBuy) ++count;
    }
    // With no matching entry the count is 0, which passes when minCount is 0.
    return InRange(buy.minCount, buy.maxCount, count);
}

}  // namespace kestrune
