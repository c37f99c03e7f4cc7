/*
 * Builds the "billing.get" request around a timestamp and sends it with the shared error action
 * and timeout.
 */
#include "server/requests/BillingGetRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

BillingGetRequest::BillingGetRequest(std::uint32_t timestamp) : Request(method, false, true) {
    // The value is unsigned, so the text never carries a minus sign; 0 is sent as "0", not left
    // out.
    AddArgument("timestamp", std::to_string(timestamp));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BillingGetResponse>> BillingGetRequest::Send(
    std::uint32_t timestamp) {
    auto request = std::make_shared<BillingGetRequest>(timestamp);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), true);
}

}  // namespace kestrune
