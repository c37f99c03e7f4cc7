#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

class PlayerController;

// The purchases of a shop item within [minCount, maxCount).
class ShopBuyTargetingHandler : public RangeTargetingHandler {
public:
    explicit ShopBuyTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
