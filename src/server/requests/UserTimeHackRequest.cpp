/*
 * Sends one time value as a request and gets user data back. The constructor writes the number as
 * text, and Send starts the request with the shared error action and timeout.
 */
#include "server/requests/UserTimeHackRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

UserTimeHackRequest::UserTimeHackRequest(std::int32_t time) : Request(method, false, true) {
    AddArgument("time", std::to_string(time));
}

std::shared_ptr<vornhald::server::RequestSendProcess<ResponseUserMy>> UserTimeHackRequest::Send(
    std::int32_t time) {
    auto request = std::make_shared<UserTimeHackRequest>(time);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
