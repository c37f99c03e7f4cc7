/*
 * Declares the mod switching request for one character and one mod.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharSwitchModResponse.h"

namespace kestrune {

// "char.switchMod".
class CharSwitchModRequest : public vornhald::server::Request<CharSwitchModResponse> {
public:
    static constexpr const char* method = "char.switchMod";

    // The character id comes first and the mod id second, the same order as in the constructor
    // that Send forwards to.
    static std::shared_ptr<vornhald::server::RequestSendProcess<CharSwitchModResponse>> Send(
        const std::string& charId, const std::string& modId);

    CharSwitchModRequest(const std::string& charId, const std::string& modId);
};

}  // namespace kestrune
