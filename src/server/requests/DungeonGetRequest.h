#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonGetResponse.h"

namespace kestrune {

// "dungeon.get": one dungeon of the player, or all of them for a negative id.
class DungeonGetRequest : public vornhald::server::Request<DungeonGetResponse> {
public:
    static constexpr const char* method = "dungeon.get";

    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonGetResponse>> Send(
        std::int32_t dungeonId);

    explicit DungeonGetRequest(std::int32_t dungeonId);
};

}  // namespace kestrune
