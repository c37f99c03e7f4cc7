/*
 * Compares the settings' country with the criterion's list through
 * TargetingText::AnyEqualsIgnoreCase and returns its pair unchanged.
 */
#include "player/targeting/CountryTargetingHandler.h"

#include "player/SettingsController.h"
#include "player/targeting/TargetingText.h"

namespace kestrune {

CountryTargetingHandler::CountryTargetingHandler(const SettingsController& settingsController)
    : _settingsController(settingsController) {}

std::pair<bool, bool> CountryTargetingHandler::Handle(const ResponseTargeting& targeting) {
    // The final false asks for a match; NotCountryTargetingHandler makes the same call with true.
    return TargetingText::AnyEqualsIgnoreCase(
        targeting.data.country, &ResponseTargeting::TargetingData::TargetingCountry::country,
        _settingsController.Country(), false);
}

}  // namespace kestrune
