#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

class PlayerController;

// The player cannot pay for the next card slot.
class NotEnoughCrystalsForBuySlotTargetingHandler : public ITargetingHandler {
public:
    explicit NotEnoughCrystalsForBuySlotTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
