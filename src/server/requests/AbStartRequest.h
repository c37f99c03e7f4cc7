/*
 * Declares the request that ties "ab.startV3" to AbStartResponse.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/AbStartResponse.h"

namespace kestrune {

// "ab.startV3".
class AbStartRequest : public vornhald::server::Request<AbStartResponse> {
public:
    // A compile-time constant, so the constructor can pass it to the base before any member
    // exists.
    static constexpr const char* method = "ab.startV3";

    static std::shared_ptr<vornhald::server::RequestSendProcess<AbStartResponse>> Send(
        const std::vector<std::int32_t>& fitAb, const std::string& version);

    // Public because Send builds the request through std::make_shared.
    AbStartRequest(const std::vector<std::int32_t>& fitAb, const std::string& version);
};

}  // namespace kestrune
