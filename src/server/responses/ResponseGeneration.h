#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// One look of a card (a generation) with the modifiers fitted in it, as the server sends it.
struct ResponseGeneration {
    std::string cardId;
    // Picture name of this look.
    std::string image;
    // Ids of the modifier library records fitted in this generation.
    std::optional<std::vector<std::int32_t>> modifiers;
    std::string id;
    std::int32_t regenerationCount = 0;
};

JSON_FIELDS(ResponseGeneration, cardId, image, modifiers, id, regenerationCount)

}  // namespace kestrune
