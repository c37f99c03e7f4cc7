/*
 * Declares the time request. Its answer is ResponseUserMy, the same type as for "user.my".
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/ResponseUserMy.h"

namespace kestrune {

// "user.timehack".
class UserTimeHackRequest : public vornhald::server::Request<ResponseUserMy> {
public:
    static constexpr const char* method = "user.timehack";

    // The fresh user data comes through the returned process.
    static std::shared_ptr<vornhald::server::RequestSendProcess<ResponseUserMy>> Send(
        std::int32_t time);

    explicit UserTimeHackRequest(std::int32_t time);
};

}  // namespace kestrune
