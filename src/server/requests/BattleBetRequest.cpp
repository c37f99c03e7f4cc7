/*
 * Builds a bet on one character of a battle and sends it; the constructor fixes the arguments, and
 * Send adds the routing's error action and timeout.
 */
#include "server/requests/BattleBetRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

BattleBetRequest::BattleBetRequest(const std::string& battleId, const std::string& charId,
                                   std::int32_t count)
    : Request(method, false, true) {
    AddArgument("battleId", battleId);
    AddArgument("charId", charId);
    // Arguments travel as text, so a count of 3 is added as "3"; no range is checked here.
    AddArgument("count", std::to_string(count));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BattleBetResponse>> BattleBetRequest::Send(
    const std::string& battleId, const std::string& charId, std::int32_t count) {
    auto request = std::make_shared<BattleBetRequest>(battleId, charId, count);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
