#pragma once

#include "player/targeting/RangeTargetingHandler.h"

namespace kestrune {

// Advert days are not counted: every player passes once both bounds are set.
class AdsDaysGoneTargetingHandler : public RangeTargetingHandler {
public:
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;
};

}  // namespace kestrune
