/*
 * Declares the user data request, answered by ResponseUserMy, which UserTimeHackRequest also gets.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/ResponseUserMy.h"

namespace kestrune {

// "user.my".
class UserMyRequest : public vornhald::server::Request<ResponseUserMy> {
public:
    static constexpr const char* method = "user.my";

    static std::shared_ptr<vornhald::server::RequestSendProcess<ResponseUserMy>> Send(
        const std::string& pid);

    // Explicit, so a string does not turn into a request unnoticed.
    explicit UserMyRequest(const std::string& pid);
};

}  // namespace kestrune
