#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/core/responses/StatResponse.h"

namespace kestrune {

// "stat.send": one batch of analytics records in the form field "message". Not written to the
// request log; its failures open no window.
class StatRequest : public vornhald::server::Request<vornhald::server::responses::StatResponse> {
public:
    static constexpr const char* method = "stat.send";

    static std::shared_ptr<
        vornhald::server::RequestSendProcess<vornhald::server::responses::StatResponse>>
    Send(const std::string& message, bool safe);

    StatRequest(const std::string& message, bool safe);
};

}  // namespace kestrune
