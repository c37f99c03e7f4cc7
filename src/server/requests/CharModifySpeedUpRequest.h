/*
 * Declares the speed-up request for a character, with the amount chosen by a SpeedupType value.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/requests/SpeedupType.h"
#include "server/responses/CharModifySpeedUpResponse.h"

namespace kestrune {

// "char.speedup".
class CharModifySpeedUpRequest : public vornhald::server::Request<CharModifySpeedUpResponse> {
public:
    // The server name is the shorter "char.speedup", without the "Modify" of the class name, so it
    // can't be derived from the class.
    static constexpr const char* method = "char.speedup";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharModifySpeedUpResponse>> Send(
        const std::string& charId, SpeedupType speedupType);

    CharModifySpeedUpRequest(const std::string& charId, SpeedupType speedupType);
};

}  // namespace kestrune
