/*
 * Tells the server that a dungeon is complete, naming it by its numeric id.
 */
#include "server/requests/DungeonCompleteRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

DungeonCompleteRequest::DungeonCompleteRequest(std::int32_t dungeonId)
    : Request(method, false, true) {
    // The id is added whatever its value, while DungeonGetRequest leaves out a negative one; here
    // -1 would be sent as "-1".
    AddArgument("dungeonId", std::to_string(dungeonId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<DungeonCompleteResponse>>
DungeonCompleteRequest::Send(std::int32_t dungeonId) {
    auto request = std::make_shared<DungeonCompleteRequest>(dungeonId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
