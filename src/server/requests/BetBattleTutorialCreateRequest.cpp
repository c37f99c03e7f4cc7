/*
 * Creates the tutorial's battles from a count and a list of arena questions; the list is written
 * by hand as a JSON array and travels as one text argument.
 */
#include "server/requests/BetBattleTutorialCreateRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

namespace {

// Arenas {3, 0} and {5, 2} give
// [{"arenaId":3,"arenaQuestionIndex":0},{"arenaId":5,"arenaQuestionIndex":2}]; an empty list gives
// []. Just integers are inserted, so nothing needs escaping.
std::string ArenaList(
    const std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas) {
    std::string text = "[";
    for (std::size_t i = 0; i < arenas.size(); ++i) {
        // The comma goes before every item but the first, as JSON allows no trailing one.
        if (i > 0) text += ',';
        text += "{\"arenaId\":" + std::to_string(arenas[i].arenaId) +
                ",\"arenaQuestionIndex\":" + std::to_string(arenas[i].arenaQuestionIndex) + "}";
    }
    return text + "]";
}

}  // namespace

BetBattleTutorialCreateRequest::BetBattleTutorialCreateRequest(
    std::int32_t count, const std::vector<ArenaSettingsItem>& arenas)
    : Request(method, false, true) {
    // Independent of the list's length; the two are not compared.
    AddArgument("count", std::to_string(count));
    AddArgument("arenas", ArenaList(arenas));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BetBattleTutorialCreateResponse>>
BetBattleTutorialCreateRequest::Send(std::int32_t count,
                                     const std::vector<ArenaSettingsItem>& arenas) {
    auto request = std::make_shared<BetBattleTutorialCreateRequest>(count, arenas);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
