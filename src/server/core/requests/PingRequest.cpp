/*
 * Sends a new "ping" request per call, with the core's constant time-out.
 */
#include "server/core/requests/PingRequest.h"

#include "server/core/RequestSettings.h"

namespace vornhald::server::requests {

// Unlike LogRequest, it does not ask to be sent after a fatal error.
PingRequest::PingRequest() : Request(METHOD_NAME, false, false) {}

std::shared_ptr<RequestSendProcess<Response>> PingRequest::Send(
    std::function<void(const std::string&)> onServerError) {
    auto request = std::make_shared<PingRequest>();
    return request->PerformSend(std::move(onServerError), RequestSettings::REQUEST_TIMEOUT, false);
}

}  // namespace vornhald::server::requests
