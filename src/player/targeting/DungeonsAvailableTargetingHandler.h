#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class ITargetingService;
class PlayerController;

// The number of open dungeons not yet completed within `dungeonsAvailable`.
class DungeonsAvailableTargetingHandler : public RangeTargetingHandler {
public:
    DungeonsAvailableTargetingHandler(const PlayerController& playerController,
                                      ITargetingService& targetingService);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
    ITargetingService& _targetingService;
};

}  // namespace kestrune
