/*
 * Asks the server for the player's characters listed by id, sending them all in one request.
 */
#include "server/requests/CharMyRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

CharMyRequest::CharMyRequest(const std::vector<std::string>& charIds)
    : Request(method, false, true) {
    // An empty vector is not treated specially: the "charIds" argument is still added, with
    // whatever BareList gives for it.
    AddArgument("charIds", RequestArgumentFormat::BareList(charIds));
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharMyResponse>> CharMyRequest::Send(
    const std::vector<std::string>& charIds) {
    auto request = std::make_shared<CharMyRequest>(charIds);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
