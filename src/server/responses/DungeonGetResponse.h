#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {

// The answer of "dungeon.get": every dungeon of the player, or the one asked for.
struct DungeonGetResponse {
    std::optional<std::vector<UserDungeonItemResponse>> dungeons;
};

JSON_FIELDS(DungeonGetResponse, dungeons)

}  // namespace kestrune
