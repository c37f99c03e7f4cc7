/*
 * Sends the tutorial's variant of a bet: the same battle, character and count as a normal one,
 * plus a "complete" flag, under its own method name.
 */
#include "server/requests/BattleBetTutorialRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

BattleBetTutorialRequest::BattleBetTutorialRequest(const std::string& battleId,
                                                   const std::string& charId, bool complete,
                                                   std::int32_t count)
    : Request(method, false, true) {
    AddArgument("battleId", battleId);
    AddArgument("charId", charId);
    // Goes through the shared formatter so that flags are written alike across requests.
    AddArgument("complete", RequestArgumentFormat::Bool(complete));
    AddArgument("count", std::to_string(count));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BattleBetResponse>>
BattleBetTutorialRequest::Send(const std::string& battleId, const std::string& charId,
                               bool complete, std::int32_t count) {
    // The order is complete, then count; bool and integer convert into each other silently, so a
    // swap would compile.
    auto request = std::make_shared<BattleBetTutorialRequest>(battleId, charId, complete, count);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
