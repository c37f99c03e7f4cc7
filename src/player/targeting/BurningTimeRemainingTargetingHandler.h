#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

class PlayerController;

// A burning card with less than `time` hours left.
class BurningTimeRemainingTargetingHandler : public ITargetingHandler {
public:
    explicit BurningTimeRemainingTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
