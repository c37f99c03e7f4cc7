/*
 * Declares the tutorial request that picks a modification for a character, answered by
 * TutorialSelectModificationResponse.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/TutorialSelectModificationResponse.h"

namespace kestrune {

// "tutorial.selectModification".
class TutorialSelectModificationRequest
    : public vornhald::server::Request<TutorialSelectModificationResponse> {
public:
    static constexpr const char* method = "tutorial.selectModification";

    // Both strings are const references, so the caller keeps its own and may pass literals.
    static std::shared_ptr<vornhald::server::RequestSendProcess<TutorialSelectModificationResponse>>
    Send(const std::string& charId, const std::string& modId);

    TutorialSelectModificationRequest(const std::string& charId, const std::string& modId);
};

}  // namespace kestrune
