/*
 * Sends the player's choice for a character: the character's id together with the index selected.
 */
#include "server/requests/CharSelectRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharSelectRequest::CharSelectRequest(const std::string& charId, std::int32_t selectIndex)
    : Request(method, false, true) {
    AddArgument("charId", charId);
    // The index is signed and goes out as given, so 0 is sent as "0" and -1 as "-1"; no value
    // leaves the argument out.
    AddArgument("selectIndex", std::to_string(selectIndex));
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharSelectResponse>> CharSelectRequest::Send(
    const std::string& charId, std::int32_t selectIndex) {
    auto request = std::make_shared<CharSelectRequest>(charId, selectIndex);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
