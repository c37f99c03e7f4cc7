#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/UserHackDropsResponse.h"

namespace kestrune {

// "user.hackDrops": grants a drop of the hack-drops library, optionally to one card. A cheat
// of the debug overlay, also used for the advertised energy refill and the share rewards.
class UserHackDropsRequest : public vornhald::server::Request<UserHackDropsResponse> {
public:
    static constexpr const char* method = "user.hackDrops";

    static std::shared_ptr<vornhald::server::RequestSendProcess<UserHackDropsResponse>> Send(
        std::int32_t id);
    static std::shared_ptr<vornhald::server::RequestSendProcess<UserHackDropsResponse>> Send(
        std::int32_t id, const std::string& charId);

    explicit UserHackDropsRequest(std::int32_t id);
    UserHackDropsRequest(std::int32_t id, const std::string& charId);
};

}  // namespace kestrune
