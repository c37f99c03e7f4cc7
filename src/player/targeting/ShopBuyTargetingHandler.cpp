/*
 * Checks one shop item's total purchase count against a half-open range, using the first purchase
 * record whose libId matches.
 */
#include "player/targeting/ShopBuyTargetingHandler.h"

#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

ShopBuyTargetingHandler::ShopBuyTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> ShopBuyTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& buy = targeting.data.shopBuy;
    if (buy.minCount == UninitializedValue || buy.maxCount == UninitializedValue)
        return {false, false};
    for (const auto& item : _playerController.ServerData().ShopPurchase.shopPurchase) {
        if (item.libId != buy.shopId) continue;
        // With minCount 1 and maxCount 3, counts 1 and 2 pass and 3 fails.
        return {true, buy.minCount <= item.totalBuyCount && item.totalBuyCount < buy.maxCount};
    }
    // Without a record the criterion applies but fails, even when minCount is 0.
    return {true, false};
}

}  // namespace kestrune
