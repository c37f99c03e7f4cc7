#pragma once

#include <cstdint>

namespace kestrune {

// The rarity of a modifier; also the id of its rarity record.
enum class EModifierRarityType : std::int32_t {
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Season = 5,
};

}  // namespace kestrune
