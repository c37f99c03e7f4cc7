/*
 * Sends a single quest id and returns a send process typed with
 * QuestWeekHackCompleteQuestsResponse.
 */
#include "server/requests/QuestWeekHackCompleteQuestsRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekHackCompleteQuestsRequest::QuestWeekHackCompleteQuestsRequest(std::int32_t questId)
    : Request(method, false, true) {
    // One id fits in one request despite the plural in the class name; completing several quests
    // by id takes a Send call for each.
    AddArgument("questId", std::to_string(questId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekHackCompleteQuestsResponse>>
QuestWeekHackCompleteQuestsRequest::Send(std::int32_t questId) {
    auto request = std::make_shared<QuestWeekHackCompleteQuestsRequest>(questId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
