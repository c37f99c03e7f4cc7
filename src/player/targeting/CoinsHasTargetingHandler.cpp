/*
 * Reads the coins from the server's money list and judges them with InRange.
 */
#include "player/targeting/CoinsHasTargetingHandler.h"

#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

CoinsHasTargetingHandler::CoinsHasTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> CoinsHasTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& counts = _playerController.ServerData().Money.Counts;
    // The entry is picked by position, so a list of fewer than two entries counts as 0 coins.
    const std::int32_t coins = counts.size() > 1 ? counts[1].Count : 0;
    const auto& range = targeting.data.coins;
    return InRange(range.min, range.max, coins);
}

}  // namespace kestrune
