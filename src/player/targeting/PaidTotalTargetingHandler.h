#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The sum of the payments, at targeting prices, within `paidTotal`.
class PaidTotalTargetingHandler : public RangeTargetingHandler {
public:
    explicit PaidTotalTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
