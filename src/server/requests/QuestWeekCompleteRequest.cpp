/*
 * Sends the completion request, which carries no arguments to say what is completed.
 */
#include "server/requests/QuestWeekCompleteRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekCompleteRequest::QuestWeekCompleteRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekCompleteResponse>>
QuestWeekCompleteRequest::Send() {
    auto request = std::make_shared<QuestWeekCompleteRequest>();
    // Both values come from the shared routing, so with none installed, errors are dropped and the
    // time-out is 10.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
