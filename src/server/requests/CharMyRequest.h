/*
 * Declares the "my characters" request, which takes a list of character ids.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharMyResponse.h"

namespace kestrune {

// "char.my".
class CharMyRequest : public vornhald::server::Request<CharMyResponse> {
public:
    // A compile-time constant, so the constructor can pass it to the base class before any member
    // of this object exists.
    static constexpr const char* method = "char.my";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharMyResponse>> Send(
        const std::vector<std::string>& charIds);

    explicit CharMyRequest(const std::vector<std::string>& charIds);
};

}  // namespace kestrune
