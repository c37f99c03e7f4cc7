/*
 * Sends "authorize" with no arguments of its own, using the shared error action and timeout of
 * GameRequestRouting.
 */
#include "server/requests/AuthorizeRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

AuthorizeRequest::AuthorizeRequest() : Request(method, true, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<AuthorizeResponse>> AuthorizeRequest::Send() {
    auto request = std::make_shared<AuthorizeRequest>();
    // The last argument is true here, unlike in the battle requests.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), true);
}

}  // namespace kestrune
