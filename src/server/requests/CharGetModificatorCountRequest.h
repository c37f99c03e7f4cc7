/*
 * Declares the request for a character's modificator count, answered by its own response type.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharGetModificatorCountResponse.h"

namespace kestrune {

// "char.getModificatorsCount".
class CharGetModificatorCountRequest
    : public vornhald::server::Request<CharGetModificatorCountResponse> {
public:
    // The server method says "Modificators" while the class says "Modificator"; the string is what
    // is sent, so keep its spelling.
    static constexpr const char* method = "char.getModificatorsCount";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharGetModificatorCountResponse>>
    Send(const std::string& charId);

    explicit CharGetModificatorCountRequest(const std::string& charId);
};

}  // namespace kestrune
