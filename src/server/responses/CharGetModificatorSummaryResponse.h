#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// The answer of "char.getModificatorSummary": the card's modifiers counted by rarity.
struct CharGetModificatorSummaryResponse {
    struct Mods {
        // A modifier rarity.
        std::int32_t rarity = 0;
        std::int32_t count = 0;
    };

    std::optional<std::vector<Mods>> modifiersRarity;
};

JSON_FIELDS(CharGetModificatorSummaryResponse::Mods, rarity, count)
JSON_FIELDS(CharGetModificatorSummaryResponse, modifiersRarity)

}  // namespace kestrune
