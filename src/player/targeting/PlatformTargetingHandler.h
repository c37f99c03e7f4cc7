#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

// The build's publishing platform code among the `platform` codes, case counting.
class PlatformTargetingHandler : public ITargetingHandler {
public:
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;
};

}  // namespace kestrune
