/*
 * Asks for event history by a stamp and a count, both turned into decimal text while the request
 * is built.
 */
#include "server/requests/EventsHistoryRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

EventsHistoryRequest::EventsHistoryRequest(std::int32_t olderThanStamp, std::int32_t count)
    : Request(method, false, true) {
    // Neither value is replaced or refused here: an olderThanStamp of 0 is added as "0", and a
    // negative count keeps its sign.
    AddArgument("olderThanStamp", std::to_string(olderThanStamp));
    AddArgument("count", std::to_string(count));
}

std::shared_ptr<vornhald::server::RequestSendProcess<EventsHistoryResponse>>
EventsHistoryRequest::Send(std::int32_t olderThanStamp, std::int32_t count) {
    auto request = std::make_shared<EventsHistoryRequest>(olderThanStamp, count);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
