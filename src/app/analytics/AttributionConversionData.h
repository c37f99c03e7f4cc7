#pragma once

#include <string>
#include <utility>

namespace kestrune {

// What the attribution SDK reports about the install: ad set, campaign and whether the install
// was "organic" or "paid".
class AttributionConversionData {
public:
    AttributionConversionData() = default;
    AttributionConversionData(std::string adset, std::string campaign, std::string attribution)
        : _adset(std::move(adset)),
          _campaign(std::move(campaign)),
          _attribution(std::move(attribution)) {}

    const std::string& Adset() const { return _adset; }
    void SetAdset(std::string value) { _adset = std::move(value); }
    const std::string& Campaign() const { return _campaign; }
    void SetCampaign(std::string value) { _campaign = std::move(value); }
    const std::string& Attribution() const { return _attribution; }
    void SetAttribution(std::string value) { _attribution = std::move(value); }

private:
    std::string _adset;
    std::string _campaign;
    std::string _attribution;
};

}  // namespace kestrune
