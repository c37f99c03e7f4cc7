/*
 * Sends a list of event ids, quoted into a single argument, and returns a send process typed with
 * EventsCompleteResponse.
 */
#include "server/requests/EventsCompleteRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

EventsCompleteRequest::EventsCompleteRequest(const std::vector<std::string>& eventsIds)
    : Request(method, false, true) {
    // This goes through AddWWWArgument, whereas NewsCompleteRequest adds its id list with
    // AddArgument; the two calls are not to be mixed up when copying.
    AddWWWArgument("eventsIds", RequestArgumentFormat::QuotedList(eventsIds));
}

std::shared_ptr<vornhald::server::RequestSendProcess<EventsCompleteResponse>>
EventsCompleteRequest::Send(const std::vector<std::string>& eventsIds) {
    auto request = std::make_shared<EventsCompleteRequest>(eventsIds);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
