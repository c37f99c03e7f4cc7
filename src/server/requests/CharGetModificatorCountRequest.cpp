/*
 * Asks the server for the modificator count of one character, using the shared error action and
 * timeout.
 */
#include "server/requests/CharGetModificatorCountRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharGetModificatorCountRequest::CharGetModificatorCountRequest(const std::string& charId)
    : Request(method, false, true) {
    // The id is the sole argument and goes out as given, since it is already text and needs no
    // formatting.
    AddArgument("charId", charId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharGetModificatorCountResponse>>
CharGetModificatorCountRequest::Send(const std::string& charId) {
    auto request = std::make_shared<CharGetModificatorCountRequest>(charId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
