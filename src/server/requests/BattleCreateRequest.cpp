/*
 * Asks the server to create a battle for a character, an arena and one of its questions; the
 * constructor writes the arguments and Send posts them with the routing's error action and
 * timeout.
 */
#include "server/requests/BattleCreateRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

BattleCreateRequest::BattleCreateRequest(const std::string& charId, std::int32_t arenaId,
                                         std::int32_t arenaQuestionIndex)
    : Request(method, false, true) {
    AddArgument("charId", charId);
    // Both numbers become decimal text; neither is checked against the loaded arenas here.
    AddArgument("arenaId", std::to_string(arenaId));
    AddArgument("arenaQuestionIndex", std::to_string(arenaQuestionIndex));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BattleCreateResponse>>
BattleCreateRequest::Send(const std::string& charId, std::int32_t arenaId,
                          std::int32_t arenaQuestionIndex) {
    auto request = std::make_shared<BattleCreateRequest>(charId, arenaId, arenaQuestionIndex);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
