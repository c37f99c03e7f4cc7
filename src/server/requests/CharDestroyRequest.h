/*
 * Declares the request that destroys one character and is answered by a CharDestroyResponse.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharDestroyResponse.h"

namespace kestrune {

// "char.destroy".
class CharDestroyRequest : public vornhald::server::Request<CharDestroyResponse> {
public:
    static constexpr const char* method = "char.destroy";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharDestroyResponse>> Send(
        const std::string& charId);

    // Marked explicit so that a plain id string can't turn into a destroy request by implicit
    // conversion.
    explicit CharDestroyRequest(const std::string& charId);
};

}  // namespace kestrune
