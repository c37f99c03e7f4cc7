#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/DropData.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A reward waiting for the player, claimed with "takeRewards". Its drop is in the library's
// shape.
struct ResponseReward {
    std::int32_t id = 0;
    std::string title;
    std::string text;
    std::optional<std::vector<DropData>> drop;
};

JSON_FIELDS(ResponseReward, id, title, text, drop)

}  // namespace kestrune
