/*
 * Sends a message with two flags. Send logs the message first, then builds the request and starts
 * it with IgnoreError in place of the usual server error action.
 */
#include "server/requests/StatRequest.h"

#include "core/logging/Debug.h"
#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

StatRequest::StatRequest(const std::string& message, bool safe) : Request(method, false, false) {
    AddWWWArgument("message", message);
    AddArgument("safe", RequestArgumentFormat::Bool(safe));
    // Read from the build, so a caller cannot choose it: a debug build sends "true", others
    // "false". Unlike message, the flags are ordinary arguments.
    AddArgument("test", RequestArgumentFormat::Bool(vornhald::debugging::Debug::isDebugBuild()));
}

std::shared_ptr<vornhald::server::RequestSendProcess<vornhald::server::responses::StatResponse>>
StatRequest::Send(const std::string& message, bool safe) {
    vornhald::debugging::Debug::Log("Stat send : " + message);
    auto request = std::make_shared<StatRequest>(message, safe);
    return request->PerformSend(GameRequestRouting::IgnoreError(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
