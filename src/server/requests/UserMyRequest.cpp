/*
 * Sends a player id and gets the user data back as ResponseUserMy. The constructor adds the id,
 * and Send starts the request with the shared error action and timeout.
 */
#include "server/requests/UserMyRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

UserMyRequest::UserMyRequest(const std::string& pid) : Request(method, true, true) {
    AddArgument("pid", pid);
}

std::shared_ptr<vornhald::server::RequestSendProcess<ResponseUserMy>> UserMyRequest::Send(
    const std::string& pid) {
    auto request = std::make_shared<UserMyRequest>(pid);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
