/*
 * Asks the server to destroy one character, named by its id, and returns the process that tracks
 * the call.
 */
#include "server/requests/CharDestroyRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharDestroyRequest::CharDestroyRequest(const std::string& charId) : Request(method, false, true) {
    AddArgument("charId", charId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharDestroyResponse>> CharDestroyRequest::Send(
    const std::string& charId) {
    // The constructor attaches the id, so the request is complete before PerformSend receives it.
    auto request = std::make_shared<CharDestroyRequest>(charId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
