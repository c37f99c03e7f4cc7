/*
 * Turns a day index, a quest id and a progress number into text arguments and sends them as one
 * request. Send builds the object, then hands it to PerformSend with the error action and timeout
 * from GameRequestRouting.
 */
#include "server/requests/QuestWeekProgressQuestRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekProgressQuestRequest::QuestWeekProgressQuestRequest(std::int32_t dayIndex,
                                                             std::int32_t questId,
                                                             std::int32_t progress)
    : Request(method, false, true) {
    // All three values are int32, so swapping two of them in a call still compiles. Send(2, 15, 3)
    // gives dayIndex "2", questId "15" and progress "3".
    AddArgument("dayIndex", std::to_string(dayIndex));
    AddArgument("questId", std::to_string(questId));
    AddArgument("progress", std::to_string(progress));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekProgressQuestResponse>>
QuestWeekProgressQuestRequest::Send(std::int32_t dayIndex, std::int32_t questId,
                                    std::int32_t progress) {
    auto request = std::make_shared<QuestWeekProgressQuestRequest>(dayIndex, questId, progress);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
