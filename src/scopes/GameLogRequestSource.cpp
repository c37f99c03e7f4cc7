/*
 * Forwards the game log's questions to the request controller, asking for the current instance on
 * each call instead of keeping one. Without a controller the version is empty and a server error
 * is dropped.
 */
#include "scopes/GameLogRequestSource.h"

#include "content/library/controller/GameLibraryController.h"
#include "server/game/GameRequestController.h"

namespace kestrune {

std::optional<std::string> GameLogRequestSource::GetCurrentVersionForLog() const {
    GameRequestController* requests = GameRequestController::Instance();
    if (requests == nullptr || !requests->GameLibraryController()) return std::nullopt;
    return requests->GameLibraryController()->GetCurrentVersionForLog();
}

void GameLogRequestSource::GetOnServerErrorAction(const std::string& errorCode) {
    if (GameRequestController* requests = GameRequestController::Instance())
        requests->OnServerError(errorCode);
}

}  // namespace kestrune
