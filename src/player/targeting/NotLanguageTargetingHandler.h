#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

// The device's language is none of the `systemLanguage` names, ignoring case.
class NotLanguageTargetingHandler : public ITargetingHandler {
public:
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;
};

}  // namespace kestrune
