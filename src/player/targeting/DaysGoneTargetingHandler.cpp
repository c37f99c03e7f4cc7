/*
 * Judges the DaysGone value kept in the player's local data with InRange; bounds of 3 and 7 accept
 * 3 and 7 themselves.
 */
#include "player/targeting/DaysGoneTargetingHandler.h"

#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune {

DaysGoneTargetingHandler::DaysGoneTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> DaysGoneTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& range = targeting.data.daysGone;
    return InRange(range.min, range.max, _playerController.LocalData().DaysGone);
}

}  // namespace kestrune
