/*
 * Sends a request that adds no arguments of its own, so the method name alone tells the server
 * what is asked.
 */
#include "server/requests/QuestWeekShareRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekShareRequest::QuestWeekShareRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekShareResponse>>
QuestWeekShareRequest::Send() {
    // A new object for each call, so sends share no request state.
    auto request = std::make_shared<QuestWeekShareRequest>();
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
