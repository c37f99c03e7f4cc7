#pragma once

#include "app/analytics/AnalyticsEnums.h"

#include <cstdint>

namespace kestrune::ui {

// The shop section to scroll to when the shop opens.
enum class ShopAssortmentType : std::int32_t {
    SpecialOffer = 0,
    Chests = 1,
    FreeOffers = 2,
    Coins = 3,
    Diamonds = 4,
    Energy = 5,
    Modifiers = 6,
    Default = 7
};

// What the screens manager hands the shop before it switches to it.
class IShopScreen {
public:
    virtual ~IShopScreen() = default;
    // Where the shop was entered from (for its analytics) and which section to open.
    virtual void Preload(PaymantPlace place, ShopAssortmentType assortmentType) = 0;
};

}  // namespace kestrune::ui
