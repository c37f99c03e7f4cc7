#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The player's diamonds (the first money entry) within `crystals`.
class CrystalsHasTargetingHandler : public RangeTargetingHandler {
public:
    explicit CrystalsHasTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
