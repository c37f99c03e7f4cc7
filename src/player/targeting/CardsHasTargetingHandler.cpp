/*
 * Judges the size of the server data's Characters list with InRange.
 */
#include "player/targeting/CardsHasTargetingHandler.h"

#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {

CardsHasTargetingHandler::CardsHasTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> CardsHasTargetingHandler::Handle(const ResponseTargeting& targeting) {
    // Cast because InRange takes its bounds and value as one type, and size() is unsigned.
    const auto count =
        static_cast<std::int32_t>(_playerController.ServerData().Characters.Characters.size());
    const auto& range = targeting.data.cards;
    return InRange(range.min, range.max, count);
}

}  // namespace kestrune
