/*
 * Asks the server to clear the player's progress in one dungeon, without naming a boss.
 */
#include "server/requests/DungeonHackClearRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

DungeonHackClearRequest::DungeonHackClearRequest(std::int32_t dungeonId)
    : Request(method, false, true) {
    // The dungeon id is the only argument; the variant for a single boss is a separate request
    // with its own method string.
    AddArgument("dungeonId", std::to_string(dungeonId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<DungeonStartResponse>>
DungeonHackClearRequest::Send(std::int32_t dungeonId) {
    auto request = std::make_shared<DungeonHackClearRequest>(dungeonId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
