/*
 * Fetches a single battle by its id, with the error action and timeout taken from
 * GameRequestRouting at the send.
 */
#include "server/requests/BattleGetInfoRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

BattleGetInfoRequest::BattleGetInfoRequest(const std::string& battleId)
    : Request(method, false, true) {
    // Passed on as given; an empty id is not caught here.
    AddArgument("battleId", battleId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<ResponseBattle>> BattleGetInfoRequest::Send(
    const std::string& battleId) {
    auto request = std::make_shared<BattleGetInfoRequest>(battleId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
