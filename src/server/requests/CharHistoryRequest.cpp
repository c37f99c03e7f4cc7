/*
 * Asks the server for character history by a list of modification ids, formatted into a single
 * argument.
 */
#include "server/requests/CharHistoryRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

CharHistoryRequest::CharHistoryRequest(const std::vector<std::string>& modificationIds)
    : Request(method, false, true) {
    // These ids go through QuotedList, whereas CharMyRequest and CharPublicRequest format theirs
    // with BareList, so don't swap the helpers when copying code between them.
    AddArgument("modificationIds", RequestArgumentFormat::QuotedList(modificationIds));
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharHistoryResponse>> CharHistoryRequest::Send(
    const std::vector<std::string>& modificationIds) {
    auto request = std::make_shared<CharHistoryRequest>(modificationIds);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
