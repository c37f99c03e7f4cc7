/*
 * Sends a quest id together with a progress number and returns a send process typed with
 * FixedQuestProgressQuestResponse.
 */
#include "server/requests/FixedQuestProgressQuestRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

FixedQuestProgressQuestRequest::FixedQuestProgressQuestRequest(std::int32_t questId,
                                                               std::int32_t progress)
    : Request(method, false, true) {
    AddArgument("questId", std::to_string(questId));
    // The number is forwarded as the caller gives it and is not combined with an earlier one:
    // passing 3 adds "3", whatever was sent before.
    AddArgument("progress", std::to_string(progress));
}

std::shared_ptr<vornhald::server::RequestSendProcess<FixedQuestProgressQuestResponse>>
FixedQuestProgressQuestRequest::Send(std::int32_t questId, std::int32_t progress) {
    auto request = std::make_shared<FixedQuestProgressQuestRequest>(questId, progress);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
