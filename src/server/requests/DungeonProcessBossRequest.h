/*
 * Declares the boss request that carries revives and cards besides the dungeon and boss numbers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/DungeonProcessBossResponse.h"

namespace kestrune {

// "dungeon.processBoss".
class DungeonProcessBossRequest : public vornhald::server::Request<DungeonProcessBossResponse> {
public:
    static constexpr const char* method = "dungeon.processBoss";

    // The order is that of the constructor, to which Send passes the values unchanged. The first
    // three share one type, so mixing them up gives no compile error.
    static std::shared_ptr<vornhald::server::RequestSendProcess<DungeonProcessBossResponse>> Send(
        std::int32_t dungeonId, std::int32_t bossIndex, std::int32_t revives,
        const std::vector<std::string>& cards);

    DungeonProcessBossRequest(std::int32_t dungeonId, std::int32_t bossIndex, std::int32_t revives,
                              const std::vector<std::string>& cards);
};

}  // namespace kestrune
