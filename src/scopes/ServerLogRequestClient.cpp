/*
 * Sends the log's request through the server client and reports its end through a single callback,
 * whether it was answered or aborted. It also copies the client's record of the last request into
 * the log's own type.
 */
#include "scopes/ServerLogRequestClient.h"

#include "server/core/RequestController.h"
#include "server/core/requests/LogRequest.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace kestrune {

using vornhald::server::RequestResult;
using vornhald::server::requests::LogRequest;
using vornhald::server::responses::StatResponse;

void ServerLogRequestClient::Send(const std::string& index, const std::string& type,
                                  const std::string& doc, OnServerError onServerError,
                                  OnCompleted onCompleted) {
    auto process = LogRequest::Send(index, type, doc, std::move(onServerError));
    if (!process) throw std::runtime_error("ServerLogRequestClient: the log request was not made");
    // Called once: by the answer, or by an abort, whichever comes first.
    auto completed = std::make_shared<OnCompleted>(std::move(onCompleted));
    const auto complete = [completed](bool isSuccess) {
        // Emptied before the call, so a second signal finds nothing to run: after an abort has
        // reported false, a late answer is ignored. A callback that sends again is not disturbed
        // either.
        OnCompleted callback = std::move(*completed);
        *completed = nullptr;
        if (callback) callback(isSuccess);
    };
    // Subscribed before Handle, so an abort during Handle is still reported.
    _abortSubscription = process->OnAborted().Subscribe([complete](auto*) { complete(false); });
    _process = process;
    process->Handle(
        [complete](const RequestResult<StatResponse>& result) { complete(result.isSuccess); });
}

ServerLogRequestClient::SendRequestInfo ServerLogRequestClient::LastSendRequestInfo() const {
    const auto& last = vornhald::server::RequestController::LastSendRequestInfo();
    SendRequestInfo info;
    info.web = last.web;
    info.pid = last.pid;
    info.method = last.method;
    info.duration = last.duration;
    info.generation = last.generation;
    return info;
}

}  // namespace kestrune
