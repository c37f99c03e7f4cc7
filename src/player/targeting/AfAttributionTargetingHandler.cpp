/*
 * Compares the install's attribution with the criterion's, then looks for one of the
 * comma-separated campaign words inside the install's campaign name.
 */
#include "player/targeting/AfAttributionTargetingHandler.h"

#include <string>

#include "player/PlayerController.h"
#include "player/targeting/TargetingText.h"

namespace kestrune {

AfAttributionTargetingHandler::AfAttributionTargetingHandler(
    const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> AfAttributionTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& data = targeting.data;
    if (data.afAttribution.empty()) return {false, false};
    const auto& conversion = _playerController.AfConversionData();
    std::string attribution = conversion ? conversion->Attribution() : std::string();
    // Missing conversion data and an empty attribution are treated alike.
    if (attribution.empty()) attribution = "organic";
    const std::string campaign =
        TargetingText::ToLower(conversion ? conversion->Campaign() : std::string());
    // The attribution must match in case too, while the campaign is compared in lower case on both
    // sides.
    if (data.afAttribution != attribution || data.afCampaign.empty() || campaign.empty())
        return {true, false};
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = data.afCampaign.find(',', start);
        // "Summer,vip" yields "summer", then "vip" from index 7; the campaign "us_vip_2" passes on
        // the second. Spaces around a comma stay part of the word.
        const std::string part = TargetingText::ToLower(data.afCampaign.substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        if (campaign.find(part) != std::string::npos) return {true, true};
        if (comma == std::string::npos) return {true, false};
        start = comma + 1;
    }
}

}  // namespace kestrune
