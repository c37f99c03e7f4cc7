/*
 * Queries the server for dungeon state, with the id as an optional filter.
 */
#include "server/requests/DungeonGetRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

DungeonGetRequest::DungeonGetRequest(std::int32_t dungeonId) : Request(method, false, true) {
    // Zero counts as a real id: 0 sends dungeonId "0", while -1 adds no argument, which is how the
    // query asks for all dungeons.
    if (dungeonId >= 0) AddArgument("dungeonId", std::to_string(dungeonId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<DungeonGetResponse>> DungeonGetRequest::Send(
    std::int32_t dungeonId) {
    auto request = std::make_shared<DungeonGetRequest>(dungeonId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
