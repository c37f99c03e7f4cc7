/*
 * Sends a shop id and a count as one request. The constructor turns both into text, and Send
 * passes the object to PerformSend with the shared error action and timeout.
 */
#include "server/requests/ShopBuyRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

ShopBuyRequest::ShopBuyRequest(std::int32_t shopId, std::int32_t count)
    : Request(method, false, true) {
    // Both are int32, so order matters in a call: Send(7, 2) asks for count "2" of shopId "7".
    AddArgument("shopId", std::to_string(shopId));
    AddArgument("count", std::to_string(count));
}

std::shared_ptr<vornhald::server::RequestSendProcess<ShopBuyResponse>> ShopBuyRequest::Send(
    std::int32_t shopId, std::int32_t count) {
    auto request = std::make_shared<ShopBuyRequest>(shopId, count);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
