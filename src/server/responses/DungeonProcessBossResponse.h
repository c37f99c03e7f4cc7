#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {

// The answer of "dungeon.processBoss" and "dungeon.hackDefeatBoss"; `drop` is the boss's reward.
struct DungeonProcessBossResponse {
    std::optional<std::vector<UserDungeonItemResponse>> dungeons;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(DungeonProcessBossResponse, dungeons, drop)

}  // namespace kestrune
