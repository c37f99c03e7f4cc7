#pragma once

#include "server/core/Request.h"
#include "server/core/Response.h"

#include <functional>
#include <memory>
#include <string>

namespace vornhald::server::requests {

// "ping", without arguments. The game's own ping request derives from it.
class PingRequest : public Request<Response> {
public:
    static constexpr const char* METHOD_NAME = "ping";

    static std::shared_ptr<RequestSendProcess<Response>> Send(
        std::function<void(const std::string&)> onServerError);

    PingRequest();
};

}  // namespace vornhald::server::requests
