#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {

// The answer of "dungeon.start" and the dungeon progress cheats: the dungeons that changed.
struct DungeonStartResponse {
    std::optional<std::vector<UserDungeonItemResponse>> dungeons;
};

JSON_FIELDS(DungeonStartResponse, dungeons)

}  // namespace kestrune
