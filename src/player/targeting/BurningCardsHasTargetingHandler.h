#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The number of the player's burning cards within `burningCards`.
class BurningCardsHasTargetingHandler : public RangeTargetingHandler {
public:
    explicit BurningCardsHasTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
