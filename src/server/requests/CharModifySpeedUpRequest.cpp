/*
 * Asks the server to speed up a character's modification, by half or in full.
 */
#include "server/requests/CharModifySpeedUpRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

CharModifySpeedUpRequest::CharModifySpeedUpRequest(const std::string& charId,
                                                   SpeedupType speedupType)
    : Request(method, false, true) {
    AddArgument("charId", charId);
    // Half is the one value tested, so SpeedupType::Half sends "half" and every other value sends
    // "full"; a new enumerator would need its own case here.
    AddArgument("speedupType", speedupType == SpeedupType::Half ? "half" : "full");
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharModifySpeedUpResponse>>
CharModifySpeedUpRequest::Send(const std::string& charId, SpeedupType speedupType) {
    auto request = std::make_shared<CharModifySpeedUpRequest>(charId, speedupType);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
