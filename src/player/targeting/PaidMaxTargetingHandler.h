#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The largest single payment, at targeting prices, within `paidMax`.
class PaidMaxTargetingHandler : public RangeTargetingHandler {
public:
    explicit PaidMaxTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
