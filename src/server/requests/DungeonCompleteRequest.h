/*
 * Declares the dungeon completion request, which carries just the dungeon id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonCompleteResponse.h"

namespace kestrune {

// "dungeon.complete".
class DungeonCompleteRequest : public vornhald::server::Request<DungeonCompleteResponse> {
public:
    static constexpr const char* method = "dungeon.complete";

    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonCompleteResponse>> Send(
        std::int32_t dungeonId);

    // Marked explicit so that an ordinary integer is never converted to a completion request by
    // accident.
    explicit DungeonCompleteRequest(std::int32_t dungeonId);
};

}  // namespace kestrune
