/*
 * Asks the server to create a card offer for a character, and gets the offer back as the response.
 */
#include "server/requests/CreateCardOfferRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CreateCardOfferRequest::CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId)
    : Request(method, false, true) {
    AddArgument("offerId", std::to_string(offerId));
    // The character id is an integer here and is converted to text, while the "char." requests
    // take it as a string.
    AddArgument("charId", std::to_string(charId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<OfferItem>> CreateCardOfferRequest::Send(
    std::int32_t offerId, std::int32_t charId) {
    auto request = std::make_shared<CreateCardOfferRequest>(offerId, charId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
