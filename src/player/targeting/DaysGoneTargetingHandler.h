#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The whole days since the previous visit within `daysGone`.
class DaysGoneTargetingHandler : public RangeTargetingHandler {
public:
    explicit DaysGoneTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
