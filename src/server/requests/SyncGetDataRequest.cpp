/*
 * Asks the server for the stored record. The request adds no arguments, so Send only builds it and
 * starts it with the shared error action and timeout.
 */
#include "server/requests/SyncGetDataRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

SyncGetDataRequest::SyncGetDataRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<SyncGetDataResponse>>
SyncGetDataRequest::Send() {
    auto request = std::make_shared<SyncGetDataRequest>();
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
