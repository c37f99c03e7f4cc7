/*
 * Asks the server to regenerate one character and returns the process that carries the reply.
 */
#include "server/requests/CharRegenerateRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharRegenerateRequest::CharRegenerateRequest(const std::string& charId)
    : Request(method, false, true) {
    AddArgument("charId", charId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharRegenerateResponse>>
CharRegenerateRequest::Send(const std::string& charId) {
    // The request is held by shared_ptr, and the local reference to it ends when Send returns.
    auto request = std::make_shared<CharRegenerateRequest>(charId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
