/*
 * Sends a drop id, with or without a character id. Each Send overload builds its request with the
 * matching constructor, and both start it with the same error action and timeout.
 */
#include "server/requests/UserHackDropsRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

UserHackDropsRequest::UserHackDropsRequest(std::int32_t id) : Request(method, false, true) {
    AddArgument("id", std::to_string(id));
}

// Delegates to the one-argument constructor, so id is added in one place and comes before charId.
UserHackDropsRequest::UserHackDropsRequest(std::int32_t id, const std::string& charId)
    : UserHackDropsRequest(id) {
    AddArgument("charId", charId);
}

// Without a character, the charId key is left out altogether rather than sent empty.
std::shared_ptr<vornhald::server::RequestSendProcess<UserHackDropsResponse>>
UserHackDropsRequest::Send(std::int32_t id) {
    auto request = std::make_shared<UserHackDropsRequest>(id);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

std::shared_ptr<vornhald::server::RequestSendProcess<UserHackDropsResponse>>
UserHackDropsRequest::Send(std::int32_t id, const std::string& charId) {
    auto request = std::make_shared<UserHackDropsRequest>(id, charId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
