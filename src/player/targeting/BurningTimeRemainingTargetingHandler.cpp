/*
 * Passes at the first burning card whose remaining time is under the limit, and fails when there
 * is none.
 */
#include "player/targeting/BurningTimeRemainingTargetingHandler.h"

#include "core/utils/TimeUtil.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

BurningTimeRemainingTargetingHandler::BurningTimeRemainingTargetingHandler(
    const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> BurningTimeRemainingTargetingHandler::Handle(
    const ResponseTargeting& targeting) {
    // Widened before the multiplication so that it is done in 64 bits. A time of 2 gives 7200
    // seconds, and a card with exactly 7200 left does not pass.
    const std::int64_t limit = static_cast<std::int64_t>(targeting.data.burningTimeRemaining.time) *
                               vornhald::utils::TimeUtil::SECONDS_PER_HOUR;
    for (const auto& card : _playerController.ServerData().Characters.BurnCharacters) {
        if (card.GetBurnRemainingTime() < limit) return {true, true};
    }
    return {true, false};
}

}  // namespace kestrune
