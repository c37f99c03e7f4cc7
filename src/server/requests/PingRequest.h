#pragma once

#include <memory>

#include "server/core/RequestSendProcess.h"
#include "server/core/Response.h"
#include "server/core/requests/PingRequest.h"

namespace kestrune {

// The game's "ping": the core's, whose failures open no window.
class PingRequest : public vornhald::server::requests::PingRequest {
public:
    static constexpr const char* method = METHOD_NAME;

    static std::shared_ptr<vornhald::server::RequestSendProcess<vornhald::server::Response>> Send();
};

}  // namespace kestrune
