#pragma once

#include "content/drops/Price.h"

#include <cstdint>

namespace kestrune {
class ShopLibItem;
}

namespace kestrune::ui {

// The paid one-off dungeon offers: the first shop record, in library order, of a shop type.
class DungeonShopOffer {
public:
    // The replay of a lost boss.
    static constexpr std::int32_t RestartShopType = 12;
    // The instant recovery of a resting card.
    static constexpr std::int32_t CardRecoveryShopType = 11;

    // The offer of that shop type; null, with the error "Not found shopLibItem with type id {0}"
    // logged, when the library has none.
    static const ShopLibItem* Find(std::int32_t shopType);
    // Its price; empty without an offer.
    static Price PriceOf(const ShopLibItem* offer);
};

}  // namespace kestrune::ui
