/*
 * Sends one quest id as a request. Send builds the object and passes it on with the error action
 * and timeout, both fetched anew for each call.
 */
#include "server/requests/QuestWeekQuestRewardRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekQuestRewardRequest::QuestWeekQuestRewardRequest(std::int32_t questId)
    : Request(method, false, true) {
    // Goes out as decimal text with no range check here: 42 becomes "42".
    AddArgument("questId", std::to_string(questId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekQuestRewardResponse>>
QuestWeekQuestRewardRequest::Send(std::int32_t questId) {
    auto request = std::make_shared<QuestWeekQuestRewardRequest>(questId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
