/*
 * Sends the free shop request, which names no item or day.
 */
#include "server/requests/QuestWeekFreeShopRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

QuestWeekFreeShopRequest::QuestWeekFreeShopRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekFreeShopResponse>>
QuestWeekFreeShopRequest::Send() {
    auto request = std::make_shared<QuestWeekFreeShopRequest>();
    // The error action is a stateless function, so it does not keep the installed routing alive
    // while the request is pending.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
