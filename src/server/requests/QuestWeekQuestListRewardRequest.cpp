/*
 * Sends a list of ids in a single request. The constructor has the ids written as one text
 * argument, and Send passes the finished object to PerformSend.
 */
#include "server/requests/QuestWeekQuestListRewardRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

QuestWeekQuestListRewardRequest::QuestWeekQuestListRewardRequest(
    const std::vector<std::int32_t>& ids)
    : Request(method, false, true) {
    // The whole list is one argument: {3, 8} becomes "[3,8]", and an empty vector still goes out,
    // as "[]".
    AddArgument("ids", RequestArgumentFormat::IntList(ids));
}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekQuestListRewardResponse>>
QuestWeekQuestListRewardRequest::Send(const std::vector<std::int32_t>& ids) {
    auto request = std::make_shared<QuestWeekQuestListRewardRequest>(ids);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
