/*
 * Neutral answers, empty or zero whatever the advert type, for providers an app doesn't override.
 */
#include "core/ads/AdGameData.h"

namespace vornhald::ads {

std::string AdUnitIdData::GetUnitId(EAdType) const { return {}; }

std::vector<std::string> AdTestDevicesData::GetTestDevices() const { return {}; }

float AdCooldownData::GetLoadFailedCooldown(EAdType) const { return 0.0f; }

}  // namespace vornhald::ads
