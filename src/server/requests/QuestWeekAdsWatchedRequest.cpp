/*
 * Sends a day index and a quest id, and returns a send process typed with
 * QuestWeekAdsWatchedResponse.
 */
#include "server/requests/QuestWeekAdsWatchedRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekAdsWatchedRequest::QuestWeekAdsWatchedRequest(std::int32_t dayIndex, std::int32_t questId)
    : Request(method, false, true) {
    // The day goes in exactly as given, with no shift between counting from 0 and from 1: a
    // dayIndex of 2 is added as "2".
    AddArgument("dayIndex", std::to_string(dayIndex));
    AddArgument("questId", std::to_string(questId));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekAdsWatchedResponse>>
QuestWeekAdsWatchedRequest::Send(std::int32_t dayIndex, std::int32_t questId) {
    auto request = std::make_shared<QuestWeekAdsWatchedRequest>(dayIndex, questId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
