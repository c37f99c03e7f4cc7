/*
 * Sends a single quest id and returns a send process typed with FixedQuestQuestRewardResponse.
 */
#include "server/requests/FixedQuestQuestRewardRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

FixedQuestQuestRewardRequest::FixedQuestQuestRewardRequest(std::int32_t questId)
    : Request(method, false, true) {
    AddArgument("questId", std::to_string(questId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<FixedQuestQuestRewardResponse>>
FixedQuestQuestRewardRequest::Send(std::int32_t questId) {
    auto request = std::make_shared<FixedQuestQuestRewardRequest>(questId);
    // The time-out in force at this moment applies to the request, so installing another routing
    // later does not change the value passed here.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
