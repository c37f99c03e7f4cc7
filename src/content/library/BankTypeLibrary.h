#pragma once

#include <cstdint>

#include "content/library/BankTypeLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The bank sections; the constants are bank `type` values and section ids.
class BankTypeLibrary
    : public vornhald::library::BaseItemListLibrary<BankTypeLibrary, BankTypeLibItem> {
public:
    static constexpr std::int32_t SimpleBank = 1;
    static constexpr std::int32_t Chest = 4;
    static constexpr std::int32_t SpecialOffer = 6;
    static constexpr std::int32_t SaveBurningCard = 7;
    static constexpr std::int32_t StyleOffer = 8;
    static constexpr std::int32_t ReadyCharOffer = 9;

    BankTypeLibrary() : BaseItemListLibrary("bankType", false) {}
};

}  // namespace kestrune
