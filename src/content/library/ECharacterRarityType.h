#pragma once

#include <cstdint>

namespace kestrune {

// The rarity of a character card; also the id of its rarity record.
enum class ECharacterRarityType : std::int32_t {
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    CommonOnboarding = 5,
};

}  // namespace kestrune
