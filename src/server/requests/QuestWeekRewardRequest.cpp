/*
 * Sends one index as a request. The constructor fills the argument, and Send supplies the error
 * action and timeout when it starts the send.
 */
#include "server/requests/QuestWeekRewardRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekRewardRequest::QuestWeekRewardRequest(std::int32_t index) : Request(method, false, true) {
    // The index is passed on as the caller counts it, with no shift: 0 becomes "0".
    AddArgument("index", std::to_string(index));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekRewardResponse>>
QuestWeekRewardRequest::Send(std::int32_t index) {
    auto request = std::make_shared<QuestWeekRewardRequest>(index);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
