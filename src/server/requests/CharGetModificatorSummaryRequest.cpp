/*
 * Asks the server for the modificator summary of one character and hands back the running send
 * process.
 */
#include "server/requests/CharGetModificatorSummaryRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharGetModificatorSummaryRequest::CharGetModificatorSummaryRequest(const std::string& charId)
    : Request(method, false, true) {
    AddArgument("charId", charId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharGetModificatorSummaryResponse>>
CharGetModificatorSummaryRequest::Send(const std::string& charId) {
    auto request = std::make_shared<CharGetModificatorSummaryRequest>(charId);
    // The last argument is false here, as in the other character requests, while the billing
    // requests pass true.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
