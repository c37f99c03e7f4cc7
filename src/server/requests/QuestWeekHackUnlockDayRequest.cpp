/*
 * Sends the index of a day to unlock and returns a send process typed with
 * QuestWeekHackUnlockDayResponse.
 */
#include "server/requests/QuestWeekHackUnlockDayRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekHackUnlockDayRequest::QuestWeekHackUnlockDayRequest(std::int32_t index)
    : Request(method, false, true) {
    // The argument is called "index" here, while QuestWeekHackCompleteDayRequest uses "dayIndex";
    // the two names are not interchangeable.
    AddArgument("index", std::to_string(index));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekHackUnlockDayResponse>>
QuestWeekHackUnlockDayRequest::Send(std::int32_t index) {
    auto request = std::make_shared<QuestWeekHackUnlockDayRequest>(index);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
