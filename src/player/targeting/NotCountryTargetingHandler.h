#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

class SettingsController;

// The located country is none of the `country` codes, ignoring case.
class NotCountryTargetingHandler : public ITargetingHandler {
public:
    explicit NotCountryTargetingHandler(const SettingsController& settingsController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const SettingsController& _settingsController;
};

}  // namespace kestrune
