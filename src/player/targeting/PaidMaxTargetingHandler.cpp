/*
 * Judges the maxV2 figure of the local billing data with InRange; it is read ready-made, so
 * nothing is worked out from the purchases here.
 */
#include "player/targeting/PaidMaxTargetingHandler.h"

#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune {

PaidMaxTargetingHandler::PaidMaxTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> PaidMaxTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& range = targeting.data.paidMax;
    return InRange(range.min, range.max, _playerController.LocalData().Billing.maxV2);
}

}  // namespace kestrune
