#pragma once

#include <cstdint>

namespace kestrune {

// The kinds of a drop, shared by the library's drop records and the server's.
enum class EDropType : std::int32_t {
    CURRENCY1 = 1,
    CURRENCY2 = 2,
    ENERGY = 3,
    MODIFIERS = 4,
    USER_XP = 5,
    CARDS = 6,
    PARTS = 7,
    CHAR_SELECT = 8,
    SLOT = 9,
    BUNDLE = 10,
    CARD_XP = 11,
    ENERGY_FULL = 12,
    BUNDLE_CURRENCY = 13,
    BUNDLE_MODIFIER_TIER = 14,
    BUNDLE_CHAR_TIER = 15,
};

}  // namespace kestrune
