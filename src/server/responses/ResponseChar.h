#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseGeneration.h"

namespace kestrune {

// A card of the collection as the server sends it. An unsent generation reads as one with an
// empty id.
struct ResponseChar {
    std::string name;
    // Id of the character library record.
    std::int32_t libId = 0;
    std::int32_t userId = 0;
    // An ECharState value.
    std::int32_t state = 0;
    std::int32_t stateCompleteStamp = 0;
    std::int32_t level = 0;
    std::int32_t xp = 0;
    std::int32_t age = 0;
    ResponseGeneration currentGeneration;
    ResponseGeneration pendingGeneration;
    std::optional<std::vector<std::string>> generations;
    std::string battleId;
    std::int32_t win = 0;
    std::int32_t lost = 0;
    std::string baseImage;
    std::int32_t battleStreak = 0;
    std::string id;
    std::int32_t dropStamp = 0;
};

JSON_FIELDS(ResponseChar, name, libId, userId, state, stateCompleteStamp, level, xp, age,
            currentGeneration, pendingGeneration, generations, battleId, win, lost, baseImage,
            battleStreak, id, dropStamp)

}  // namespace kestrune
