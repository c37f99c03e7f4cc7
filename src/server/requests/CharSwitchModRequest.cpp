/*
 * Asks the server to switch a mod on a character, identified by the character's id and the mod's
 * id.
 */
#include "server/requests/CharSwitchModRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharSwitchModRequest::CharSwitchModRequest(const std::string& charId, const std::string& modId)
    : Request(method, false, true) {
    // Both ids are plain strings, so the compiler won't notice if they are swapped; the argument
    // names keep them apart.
    AddArgument("charId", charId);
    AddArgument("modId", modId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharSwitchModResponse>>
CharSwitchModRequest::Send(const std::string& charId, const std::string& modId) {
    auto request = std::make_shared<CharSwitchModRequest>(charId, modId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
