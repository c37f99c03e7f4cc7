/*
 * Declares a boss request that names a dungeon and a boss index but takes no revives or cards, and
 * still shares its response type with DungeonProcessBossRequest.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonProcessBossResponse.h"

namespace kestrune {

// "dungeon.hackDefeatBoss".
class DungeonHackDefeatBossRequest : public vornhald::server::Request<DungeonProcessBossResponse> {
public:
    static constexpr const char* method = "dungeon.hackDefeatBoss";

    // Both parameters are int32, so swapping them compiles; the dungeon comes first.
    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonProcessBossResponse>> Send(
        std::int32_t dungeonId, std::int32_t bossIndex);

    DungeonHackDefeatBossRequest(std::int32_t dungeonId, std::int32_t bossIndex);
};

}  // namespace kestrune
