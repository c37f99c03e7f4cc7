/*
 * Declares the history request, which is keyed by modification ids and takes no character id.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharHistoryResponse.h"

namespace kestrune {

// "char.history".
class CharHistoryRequest : public vornhald::server::Request<CharHistoryResponse> {
public:
    static constexpr const char* method = "char.history";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharHistoryResponse>> Send(
        const std::vector<std::string>& modificationIds);

    // Being explicit, it stops a vector of ids from silently becoming a request where one is
    // expected.
    explicit CharHistoryRequest(const std::vector<std::string>& modificationIds);
};

}  // namespace kestrune
