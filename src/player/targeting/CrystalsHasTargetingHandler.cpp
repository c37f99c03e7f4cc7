/*
 * Reads the crystals from the server's money list and judges them with InRange.
 */
#include "player/targeting/CrystalsHasTargetingHandler.h"

#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

CrystalsHasTargetingHandler::CrystalsHasTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> CrystalsHasTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& counts = _playerController.ServerData().Money.Counts;
    // The entry is picked by position, so the empty list is handled first and counts as 0
    // crystals.
    const std::int32_t crystals = counts.empty() ? 0 : counts[0].Count;
    const auto& range = targeting.data.crystals;
    return InRange(range.min, range.max, crystals);
}

}  // namespace kestrune
