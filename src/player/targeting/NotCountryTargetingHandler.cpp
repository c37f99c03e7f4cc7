/*
 * Makes the same TargetingText::AnyEqualsIgnoreCase call as CountryTargetingHandler, on the same
 * `country` list.
 */
#include "player/targeting/NotCountryTargetingHandler.h"

#include "player/SettingsController.h"
#include "player/targeting/TargetingText.h"

namespace kestrune {

NotCountryTargetingHandler::NotCountryTargetingHandler(const SettingsController& settingsController)
    : _settingsController(settingsController) {}

// The final true turns the test round, so a change to how the list or the country is read belongs
// in both handlers.
std::pair<bool, bool> NotCountryTargetingHandler::Handle(const ResponseTargeting& targeting) {
    return TargetingText::AnyEqualsIgnoreCase(
        targeting.data.country, &ResponseTargeting::TargetingData::TargetingCountry::country,
        _settingsController.Country(), true);
}

}  // namespace kestrune
