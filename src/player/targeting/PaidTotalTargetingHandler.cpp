/*
 * Judges the paidV2 figure of the local billing data with InRange; the sum is read ready-made, not
 * added up from the purchase entries here.
 */
#include "player/targeting/PaidTotalTargetingHandler.h"

#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune {

PaidTotalTargetingHandler::PaidTotalTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> PaidTotalTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& range = targeting.data.paidTotal;
    return InRange(range.min, range.max, _playerController.LocalData().Billing.paidV2);
}

}  // namespace kestrune
