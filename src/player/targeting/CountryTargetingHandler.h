#pragma once

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

class SettingsController;

// The located country among the `country` codes, ignoring case.
class CountryTargetingHandler : public ITargetingHandler {
public:
    explicit CountryTargetingHandler(const SettingsController& settingsController);
    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

private:
    const SettingsController& _settingsController;
};

}  // namespace kestrune
