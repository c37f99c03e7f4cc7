/*
 * Sends the request to generate a quest week, with no arguments to steer the result.
 */
#include "server/requests/QuestWeekGenerateRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekGenerateRequest::QuestWeekGenerateRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekGenerateResponse>>
QuestWeekGenerateRequest::Send() {
    auto request = std::make_shared<QuestWeekGenerateRequest>();
    // The time-out is asked for on every send, so a newly installed value applies from the next
    // request on.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
