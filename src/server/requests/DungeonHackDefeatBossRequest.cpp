/*
 * Asks the server to mark one boss of a dungeon as defeated, and returns the process for the
 * reply.
 */
#include "server/requests/DungeonHackDefeatBossRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

DungeonHackDefeatBossRequest::DungeonHackDefeatBossRequest(std::int32_t dungeonId,
                                                           std::int32_t bossIndex)
    : Request(method, false, true) {
    // Both values are 32-bit integers, so swapped arguments would still compile; for dungeon 3 and
    // boss 1 the request carries dungeonId "3" and bossIndex "1".
    AddArgument("dungeonId", std::to_string(dungeonId));
    AddArgument("bossIndex", std::to_string(bossIndex));
}

std::shared_ptr<vornhald::server::RequestSendProcess<DungeonProcessBossResponse>>
DungeonHackDefeatBossRequest::Send(std::int32_t dungeonId, std::int32_t bossIndex) {
    auto request = std::make_shared<DungeonHackDefeatBossRequest>(dungeonId, bossIndex);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
