#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The purchases of a bank item within [minCount, maxCount].
class BankBuyTargetingHandler : public RangeTargetingHandler {
public:
    explicit BankBuyTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
