/*
 * Declares the argument-free request whose answer is read as AuthorizeResponse.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/AuthorizeResponse.h"

namespace kestrune {

// "authorize".
class AuthorizeRequest : public vornhald::server::Request<AuthorizeResponse> {
public:
    static constexpr const char* method = "authorize";

    // Hands back the send process, through which the caller follows this one call.
    static std::shared_ptr<vornhald::server::RequestSendProcess<AuthorizeResponse>> Send();

    AuthorizeRequest();
};

}  // namespace kestrune
