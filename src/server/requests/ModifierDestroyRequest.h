/*
 * Declares the request that destroys a number of modifiers of one id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/ModifierDestroyResponse.h"

namespace kestrune {

// "modifier.destroy".
class ModifierDestroyRequest : public vornhald::server::Request<ModifierDestroyResponse> {
public:
    static constexpr const char* method = "modifier.destroy";

    // The id comes before the count; with two int32 parameters, a swapped call would name another
    // modifier without any compile error.
    static std::shared_ptr<vornhald::server::RequestSendProcess<ModifierDestroyResponse>> Send(
        std::int32_t modifierId, std::int32_t count);

    ModifierDestroyRequest(std::int32_t modifierId, std::int32_t count);
};

}  // namespace kestrune
