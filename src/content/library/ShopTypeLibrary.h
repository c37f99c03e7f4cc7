/*
 * Gives the shop sections fixed numbers next to the library of their records. Code matches these
 * numbers against a shop record's `type`: GetFullEnergyItem, for example, looks for EnergyFull,
 * which is 4.
 */
#pragma once

#include <cstdint>

#include "content/library/ShopTypeLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The shop sections; the constants are shop `type` values and section ids.
class ShopTypeLibrary
    : public vornhald::library::BaseItemListLibrary<ShopTypeLibrary, ShopTypeLibItem> {
public:
    // Shop records carry these values as plain integers, so renumbering a constant would make
    // lookups miss existing records.
    static constexpr std::int32_t Chest = 1;
    static constexpr std::int32_t Energy = 2;
    static constexpr std::int32_t CharSlot = 3;
    static constexpr std::int32_t EnergyFull = 4;
    static constexpr std::int32_t BuyMod = 5;
    static constexpr std::int32_t BestChoice = 6;
    static constexpr std::int32_t GiftFree = 7;
    static constexpr std::int32_t GiftAds = 8;
    static constexpr std::int32_t Coins = 9;
    static constexpr std::int32_t TempOffer = 10;
    static constexpr std::int32_t DungeonCardRecovery = 11;
    static constexpr std::int32_t DungeonRestart = 12;

    ShopTypeLibrary() : BaseItemListLibrary("shopType", false) {}
};

}  // namespace kestrune
