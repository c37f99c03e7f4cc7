/*
 * Declares the request that clears progress for a whole dungeon.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonStartResponse.h"

namespace kestrune {

// "dungeon.hackClearProgress".
class DungeonHackClearRequest : public vornhald::server::Request<DungeonStartResponse> {
public:
    // Differs from the single-boss method just by lacking "Boss", so take care not to mix up the
    // two strings.
    static constexpr const char* method = "dungeon.hackClearProgress";

    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonStartResponse>> Send(
        std::int32_t dungeonId);

    explicit DungeonHackClearRequest(std::int32_t dungeonId);
};

}  // namespace kestrune
