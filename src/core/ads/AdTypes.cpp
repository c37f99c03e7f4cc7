/*
 * Gives advert kinds the names that CallbackId builds its ids from.
 */
#include "core/ads/AdTypes.h"

namespace vornhald::ads {

std::string Name(EAdType type) {
    switch (type) {
        case EAdType::None: return "None";
        case EAdType::Rewarded: return "Rewarded";
        case EAdType::Banner: return "Banner";
        case EAdType::Interstitial: return "Interstitial";
        case EAdType::AppOpen: return "AppOpen";
    }
    // Combined bits have no case: 3, Rewarded with Banner, gives "3".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace vornhald::ads
