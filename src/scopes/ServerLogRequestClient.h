#pragma once

#include "core/logging/ILogRequestClient.h"
#include "core/types/Event.h"

#include <memory>

namespace kestrune {

// The remote error log's way to the server: the server client's "log" request, and what the
// server client kept of the last completed request. A null process (the request could not be
// made) throws, as the log expects; an aborted one completes as a failure.
class ServerLogRequestClient final : public vornhald::debugging::logger::ILogRequestClient {
public:
    void Send(const std::string& index, const std::string& type, const std::string& doc,
              OnServerError onServerError, OnCompleted onCompleted) override;
    SendRequestInfo LastSendRequestInfo() const override;

private:
    // The request in flight (the log sends one at a time) and its abort subscription.
    std::shared_ptr<void> _process;
    vornhald::Subscription _abortSubscription;
};

}  // namespace kestrune
