/*
 * Declares the public character request, which takes several ids at once.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharPublicResponse.h"

namespace kestrune {

// "char.public".
class CharPublicRequest : public vornhald::server::Request<CharPublicResponse> {
public:
    static constexpr const char* method = "char.public";

    // Static, so callers never handle the request object itself; they get the send process for its
    // response.
    static std::shared_ptr<vornhald::server::RequestSendProcess<CharPublicResponse>> Send(
        const std::vector<std::string>& charIds);

    explicit CharPublicRequest(const std::vector<std::string>& charIds);
};

}  // namespace kestrune
