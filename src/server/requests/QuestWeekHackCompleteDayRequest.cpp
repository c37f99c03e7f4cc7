/*
 * Sends a day index to complete that day and returns a send process typed with
 * QuestWeekHackCompleteDayResponse.
 */
#include "server/requests/QuestWeekHackCompleteDayRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekHackCompleteDayRequest::QuestWeekHackCompleteDayRequest(std::int32_t dayIndex)
    : Request(method, false, true) {
    // No bounds are applied here, so an index outside the week is added like any other: 9 becomes
    // "9".
    AddArgument("dayIndex", std::to_string(dayIndex));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekHackCompleteDayResponse>>
QuestWeekHackCompleteDayRequest::Send(std::int32_t dayIndex) {
    auto request = std::make_shared<QuestWeekHackCompleteDayRequest>(dayIndex);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
