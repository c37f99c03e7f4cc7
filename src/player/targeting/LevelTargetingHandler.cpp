/*
 * Judges the controller's current level with InRange; bounds of 5 and 10 accept both 5 and 10, and
 * a -1 switches the criterion off.
 */
#include "player/targeting/LevelTargetingHandler.h"

#include "player/PlayerController.h"

namespace kestrune {

LevelTargetingHandler::LevelTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> LevelTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& range = targeting.data.level;
    return InRange(range.min, range.max, _playerController.Level());
}

}  // namespace kestrune
