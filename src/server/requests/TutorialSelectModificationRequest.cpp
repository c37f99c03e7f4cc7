/*
 * Sends a character id and a modification id as one request. Both are text already, so the
 * constructor adds them without conversion before Send starts the request.
 */
#include "server/requests/TutorialSelectModificationRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

TutorialSelectModificationRequest::TutorialSelectModificationRequest(const std::string& charId,
                                                                     const std::string& modId)
    : Request(method, false, true) {
    // Both parameters are strings, so swapped values would still compile and go out under the
    // wrong key; charId comes first.
    AddArgument("charId", charId);
    AddArgument("modId", modId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<TutorialSelectModificationResponse>>
TutorialSelectModificationRequest::Send(const std::string& charId, const std::string& modId) {
    auto request = std::make_shared<TutorialSelectModificationRequest>(charId, modId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
