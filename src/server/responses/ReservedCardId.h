#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseGeneration.h"

namespace kestrune {

// The character that the server reserved for a ready-character offer.
struct ReservedCardId {
    std::string name;
    // Character library record id.
    std::int32_t libId = 0;
    ResponseGeneration currentGeneration;
    std::optional<std::vector<std::string>> generations;
    std::string baseImage;
    std::int32_t age = 0;
    std::int32_t level = 0;
};

JSON_FIELDS(ReservedCardId, name, libId, currentGeneration, generations, baseImage, age, level)

}  // namespace kestrune
