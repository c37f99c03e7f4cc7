/*
 * Declares the request that clears the progress of a single boss, chosen by dungeon id and boss
 * index.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonStartResponse.h"

namespace kestrune {

// "dungeon.hackClearBossProgress".
class DungeonHackClearBossRequest : public vornhald::server::Request<DungeonStartResponse> {
public:
    static constexpr const char* method = "dungeon.hackClearBossProgress";

    // The reply is a DungeonStartResponse, the same type that DungeonHackClearRequest uses for a
    // whole dungeon.
    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonStartResponse>> Send(
        std::int32_t dungeonId, std::int32_t bossIndex);

    DungeonHackClearBossRequest(std::int32_t dungeonId, std::int32_t bossIndex);
};

}  // namespace kestrune
