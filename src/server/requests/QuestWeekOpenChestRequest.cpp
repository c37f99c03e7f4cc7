/*
 * Sends the chest opening request, which does not say which chest is meant.
 */
#include "server/requests/QuestWeekOpenChestRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekOpenChestRequest::QuestWeekOpenChestRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekOpenChestResponse>>
QuestWeekOpenChestRequest::Send() {
    auto request = std::make_shared<QuestWeekOpenChestRequest>();
    // The error action is never empty, even with no routing installed; it then just returns
    // without doing anything.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
