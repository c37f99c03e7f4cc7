#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The player's coins (the second money entry) within `coins`.
class CoinsHasTargetingHandler : public RangeTargetingHandler {
public:
    explicit CoinsHasTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
