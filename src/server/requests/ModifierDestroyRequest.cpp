/*
 * Sends a modifier id and a count, and returns a send process typed with ModifierDestroyResponse.
 */
#include "server/requests/ModifierDestroyRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

ModifierDestroyRequest::ModifierDestroyRequest(std::int32_t modifierId, std::int32_t count)
    : Request(method, false, true) {
    AddArgument("modifierId", std::to_string(modifierId));
    AddArgument("count", std::to_string(count));
}

std::shared_ptr<vornhald::server::RequestSendProcess<ModifierDestroyResponse>>
ModifierDestroyRequest::Send(std::int32_t modifierId, std::int32_t count) {
    // The last argument of the PerformSend call below is true, where
    // QuestWeekBuyChestRequest::Send, for one, passes false; keep that difference when copying
    // between requests.
    auto request = std::make_shared<ModifierDestroyRequest>(modifierId, count);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), true);
}

}  // namespace kestrune
