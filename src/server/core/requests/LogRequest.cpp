/*
 * Builds a "log" request from three texts and sends it, handing the caller the running send
 * process.
 */
#include "server/core/requests/LogRequest.h"

#include "server/core/RequestSettings.h"

namespace vornhald::server::requests {

LogRequest::LogRequest() : Request(METHOD_NAME, false, false) { SetCanSendOnFatalError(true); }

std::shared_ptr<RequestSendProcess<responses::StatResponse>> LogRequest::Send(
    std::string index, std::string type, std::string doc,
    std::function<void(const std::string&)> onServerError) {
    auto request = std::make_shared<LogRequest>();
    request->AddArgument("index", std::move(index));
    request->AddArgument("type", std::move(type));
    request->AddWWWArgument("doc", std::move(doc));
    // The arguments are in place before this call starts the sending. The time-out is the core's
    // constant, not the client settings' value.
    return request->PerformSend(std::move(onServerError), RequestSettings::REQUEST_TIMEOUT, false);
}

}  // namespace vornhald::server::requests
