/*
 * Sends a list of integer news ids as one argument and returns a send process typed with
 * NewsCompleteResponse.
 */
#include "server/requests/NewsCompleteRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

NewsCompleteRequest::NewsCompleteRequest(const std::vector<std::int32_t>& newsIds)
    : Request(method, true, true) {
    // An empty vector is not filtered out: the newsIds argument is still added, with whatever
    // IntList makes of an empty list.
    AddArgument("newsIds", RequestArgumentFormat::IntList(newsIds));
}

std::shared_ptr<vornhald::server::RequestSendProcess<NewsCompleteResponse>>
NewsCompleteRequest::Send(const std::vector<std::int32_t>& newsIds) {
    auto request = std::make_shared<NewsCompleteRequest>(newsIds);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
