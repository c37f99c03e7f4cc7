/*
 * Asks the server for the public view of the characters listed by id, in one request.
 */
#include "server/requests/CharPublicRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

CharPublicRequest::CharPublicRequest(const std::vector<std::string>& charIds)
    : Request(method, false, true) {
    // The argument has the same name and format as in CharMyRequest; the two requests differ in
    // method string and response type.
    AddArgument("charIds", RequestArgumentFormat::BareList(charIds));
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharPublicResponse>> CharPublicRequest::Send(
    const std::vector<std::string>& charIds) {
    auto request = std::make_shared<CharPublicRequest>(charIds);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
