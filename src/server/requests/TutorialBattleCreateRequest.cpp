/*
 * Sends a character id, an arena id and a question index as one request to create the tutorial
 * battle. The constructor writes the arguments, and Send starts the request with the shared error
 * action and timeout.
 */
#include "server/requests/TutorialBattleCreateRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

TutorialBattleCreateRequest::TutorialBattleCreateRequest(const std::string& charId,
                                                         std::int32_t arenaId,
                                                         std::int32_t arenaQuestionIndex)
    : Request(method, false, true) {
    // Already text, so it is added as it stands, while the two numbers below are converted:
    // arenaId 3 with question index 0 gives "3" and "0".
    AddArgument("charId", charId);
    AddArgument("arenaId", std::to_string(arenaId));
    AddArgument("arenaQuestionIndex", std::to_string(arenaQuestionIndex));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BattleCreateResponse>>
TutorialBattleCreateRequest::Send(const std::string& charId, std::int32_t arenaId,
                                  std::int32_t arenaQuestionIndex) {
    auto request =
        std::make_shared<TutorialBattleCreateRequest>(charId, arenaId, arenaQuestionIndex);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
