/*
 * Declares the request that takes a dungeon id and is answered with DungeonStartResponse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonStartResponse.h"

namespace kestrune {

// "dungeon.start".
class DungeonStartRequest : public vornhald::server::Request<DungeonStartResponse> {
public:
    static constexpr const char* method = "dungeon.start";

    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonStartResponse>> Send(
        std::int32_t dungeonId);

    // Explicit, so a bare number is not turned into a request by implicit conversion.
    explicit DungeonStartRequest(std::int32_t dungeonId);
};

}  // namespace kestrune
