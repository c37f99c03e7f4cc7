/*
 * Declares the request that applies modifiers to a character, pairing a text id with integer
 * modifiers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharModifyResponse.h"

namespace kestrune {

// "char.modify".
class CharModifyRequest : public vornhald::server::Request<CharModifyResponse> {
public:
    static constexpr const char* method = "char.modify";

    // The parameters match the constructor's in order and type, because Send forwards them to it
    // unchanged.
    static std::shared_ptr<vornhald::server::RequestSendProcess<CharModifyResponse>> Send(
        const std::string& charId, const std::vector<std::int32_t>& modifiers);

    CharModifyRequest(const std::string& charId, const std::vector<std::int32_t>& modifiers);
};

}  // namespace kestrune
