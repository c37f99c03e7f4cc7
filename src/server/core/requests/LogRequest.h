#pragma once

#include "server/core/Request.h"
#include "server/core/responses/StatResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace vornhald::server::requests {

// "log": one record of the remote error log. Always a POST ("doc" is a form field, signed with
// the rest), and still sent after a fatal server error.
class LogRequest : public Request<responses::StatResponse> {
public:
    static constexpr const char* METHOD_NAME = "log";

    // `index` is the log index (the project), `type` the record type, `doc` its JSON text.
    static std::shared_ptr<RequestSendProcess<responses::StatResponse>> Send(
        std::string index, std::string type, std::string doc,
        std::function<void(const std::string&)> onServerError);

    LogRequest();
};

}  // namespace vornhald::server::requests
