/*
 * Ties the shared range check to a player controller, which is held by reference and so must
 * outlive the handler.
 */
#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The player's level within `level`.
class LevelTargetingHandler : public RangeTargetingHandler {
public:
    explicit LevelTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
