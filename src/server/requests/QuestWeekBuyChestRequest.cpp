/*
 * Sends a request that consists of its method name alone, with no arguments.
 */
#include "server/requests/QuestWeekBuyChestRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekBuyChestRequest::QuestWeekBuyChestRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekBuyChestResponse>>
QuestWeekBuyChestRequest::Send() {
    auto request = std::make_shared<QuestWeekBuyChestRequest>();
    // An error that arrives after the routing has been replaced goes to the new handler, not the
    // old.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
