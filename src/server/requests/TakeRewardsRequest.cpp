/*
 * Sends a list of reward ids as one request. The constructor formats the list, and Send starts the
 * request with the shared error action and timeout.
 */
#include "server/requests/TakeRewardsRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

TakeRewardsRequest::TakeRewardsRequest(const std::vector<std::int32_t>& ids)
    : Request(method, true, true) {
    // One argument holds the list, so {5} is still bracketed, as "[5]".
    AddArgument("ids", RequestArgumentFormat::IntList(ids));
}

std::shared_ptr<vornhald::server::RequestSendProcess<TakeRewardsResponse>> TakeRewardsRequest::Send(
    const std::vector<std::int32_t>& ids) {
    auto request = std::make_shared<TakeRewardsRequest>(ids);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
