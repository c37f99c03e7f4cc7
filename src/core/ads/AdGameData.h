#pragma once

#include "core/ads/AdTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace vornhald::ads {

// The app's advert unit ids; the default gives none.
class AdUnitIdData {
public:
    virtual ~AdUnitIdData() = default;
    virtual std::string GetUnitId(EAdType type) const;
};

// Devices that get test adverts; the default lists none.
class AdTestDevicesData {
public:
    virtual ~AdTestDevicesData() = default;
    virtual std::vector<std::string> GetTestDevices() const;
};

// Seconds to wait after a failed load; the default 0 lets the advert's own cooldown apply.
class AdCooldownData {
public:
    virtual ~AdCooldownData() = default;
    virtual float GetLoadFailedCooldown(EAdType type) const;
};

// The app's advert settings; each provider can be replaced by one of the app's own.
struct AdGameData {
    std::shared_ptr<ads::AdUnitIdData> AdUnitIdData = std::make_shared<ads::AdUnitIdData>();
    std::shared_ptr<ads::AdTestDevicesData> AdTestDevicesData =
        std::make_shared<ads::AdTestDevicesData>();
    std::shared_ptr<ads::AdCooldownData> AdCooldownData =
        std::make_shared<ads::AdCooldownData>();
};

}  // namespace vornhald::ads
