/*
 * Judges the size of the server data's BurnCharacters list with InRange.
 */
#include "player/targeting/BurningCardsHasTargetingHandler.h"

#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

BurningCardsHasTargetingHandler::BurningCardsHasTargetingHandler(
    const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> BurningCardsHasTargetingHandler::Handle(const ResponseTargeting& targeting) {
    // InRange deduces one type from its three arguments, so the unsigned size is cast to the type
    // of the bounds.
    const auto count =
        static_cast<std::int32_t>(_playerController.ServerData().Characters.BurnCharacters.size());
    const auto& range = targeting.data.burningCards;
    return InRange(range.min, range.max, count);
}

}  // namespace kestrune
