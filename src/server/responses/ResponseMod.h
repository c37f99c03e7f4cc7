#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// A modification as the server once described it; no answer carries it today.
struct ResponseMod {
    std::string id;
    std::string charId;
    std::int32_t userId = 0;
    std::int32_t state = 0;
    std::string image;
    std::string title;
    std::string description;
    std::optional<std::vector<std::int32_t>> mods;
};

JSON_FIELDS(ResponseMod, id, charId, userId, state, image, title, description, mods)

}  // namespace kestrune
