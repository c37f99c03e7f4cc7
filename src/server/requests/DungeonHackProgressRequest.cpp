/*
 * Sends a dungeon id and a boss index and is answered with DungeonStartResponse, the type
 * DungeonStartRequest also uses, rather than a boss response.
 */
#include "server/requests/DungeonHackProgressRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

DungeonHackProgressRequest::DungeonHackProgressRequest(std::int32_t dungeonId,
                                                       std::int32_t bossIndex)
    : Request(method, false, true) {
    // Numbers are added as decimal text with no range check, so a bossIndex of -1 goes in as "-1".
    AddArgument("dungeonId", std::to_string(dungeonId));
    AddArgument("bossIndex", std::to_string(bossIndex));
}

std::shared_ptr<vornhald::server::RequestSendProcess<DungeonStartResponse>>
DungeonHackProgressRequest::Send(std::int32_t dungeonId, std::int32_t bossIndex) {
    auto request = std::make_shared<DungeonHackProgressRequest>(dungeonId, bossIndex);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
