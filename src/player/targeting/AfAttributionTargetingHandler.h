#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

class PlayerController;

// The install's attribution ("organic" when none) and a word of its campaign.
class AfAttributionTargetingHandler : public ITargetingHandler {
public:
    explicit AfAttributionTargetingHandler(const PlayerController& playerController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
