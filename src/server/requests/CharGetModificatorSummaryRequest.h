/*
 * Declares the request for a character's modificator summary, which is separate from the count
 * request and has its own response type.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/CharGetModificatorSummaryResponse.h"

namespace kestrune {

// "char.getModificatorSummary".
class CharGetModificatorSummaryRequest
    : public vornhald::server::Request<CharGetModificatorSummaryResponse> {
public:
    static constexpr const char* method = "char.getModificatorSummary";

    static std::shared_ptr<vornhald::server::RequestSendProcess<CharGetModificatorSummaryResponse>>
    Send(const std::string& charId);

    // Takes the same single id as the count request; the method string is what tells the two calls
    // apart.
    explicit CharGetModificatorSummaryRequest(const std::string& charId);
};

}  // namespace kestrune
