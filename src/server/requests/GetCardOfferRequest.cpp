/*
 * Sends a request without arguments whose result is a plain vector of OfferItem instead of a
 * response class of its own.
 */
#include "server/requests/GetCardOfferRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

// The empty body is complete: there is nothing to add.
GetCardOfferRequest::GetCardOfferRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<std::vector<OfferItem>>>
GetCardOfferRequest::Send() {
    auto request = std::make_shared<GetCardOfferRequest>();
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
