#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {

// The answer of "dungeon.complete"; `drop` is the dungeon's main reward.
struct DungeonCompleteResponse {
    std::optional<std::vector<UserDungeonItemResponse>> dungeons;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(DungeonCompleteResponse, dungeons, drop)

}  // namespace kestrune
