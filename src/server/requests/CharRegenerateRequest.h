/*
 * Declares the request that regenerates a character, answered by a CharRegenerateResponse.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharRegenerateResponse.h"

namespace kestrune {

// "char.regenerate".
class CharRegenerateRequest : public vornhald::server::Request<CharRegenerateResponse> {
public:
    // This exact string selects the server call, so renaming the class is harmless but editing the
    // text is not.
    static constexpr const char* method = "char.regenerate";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharRegenerateResponse>> Send(
        const std::string& charId);

    explicit CharRegenerateRequest(const std::string& charId);
};

}  // namespace kestrune
