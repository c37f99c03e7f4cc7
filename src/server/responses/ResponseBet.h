#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace kestrune {

// One bet placed on a battle.
struct ResponseBet {
    std::int32_t userId = 0;
    // The card bet on.
    std::string cardId;
    // Energy bet.
    std::int32_t count = 0;
};

JSON_FIELDS(ResponseBet, userId, cardId, count)

}  // namespace kestrune
