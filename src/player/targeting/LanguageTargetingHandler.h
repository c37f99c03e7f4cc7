#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

// The device's language among the `systemLanguage` names, ignoring case.
class LanguageTargetingHandler : public ITargetingHandler {
public:
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;
};

}  // namespace kestrune
