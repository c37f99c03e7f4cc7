/*
 * Passes each dungeon request on to the game's server client with its arguments unchanged. The
 * client is looked up anew on every call and not kept, so a client that appears or goes away
 * between two calls is taken into account. While there is none, a method returns having run
 * neither its callback nor onFailed, so a caller must not count on one of them to end a wait.
 */
#include "ui/dungeons/DungeonServerRequests.h"

#include <utility>

#include "server/game/GameRequestController.h"

namespace kestrune::ui {

void DungeonServerRequests::DungeonGet(std::int32_t dungeonId,
                                       Callback<DungeonGetResponse> callback) {
    // The callback is moved only inside the branch; without a client it is dropped unrun when the
    // method returns.
    if (auto* server = GameRequestController::Instance())
        server->DungeonGetRequest(dungeonId, std::move(callback));
}

void DungeonServerRequests::DungeonStart(std::int32_t dungeonId,
                                         Callback<DungeonStartResponse> callback) {
    // This method takes no onFailed, so a refused start reaches the caller only as a callback that
    // doesn't run.
    if (auto* server = GameRequestController::Instance())
        server->DungeonStartRequest(dungeonId, std::move(callback));
}

void DungeonServerRequests::DungeonProcessBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                                               const std::vector<std::string>& cards,
                                               std::int32_t revives,
                                               Callback<DungeonProcessBossResponse> callback,
                                               Failed onFailed) {
    // The order of cards is part of the request, as the server method expects deck order, so the
    // list goes on unsorted.
    if (auto* server = GameRequestController::Instance())
        server->DungeonProcessBossRequest(dungeonId, bossIndex, cards, revives, std::move(callback),
                                          std::move(onFailed));
}

void DungeonServerRequests::DungeonHackDefeatBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                                                  Callback<DungeonProcessBossResponse> callback,
                                                  Failed onFailed) {
    if (auto* server = GameRequestController::Instance())
        server->DungeonHackDefeatBossRequest(dungeonId, bossIndex, std::move(callback),
                                             std::move(onFailed));
}

void DungeonServerRequests::DungeonComplete(std::int32_t dungeonId,
                                            Callback<DungeonCompleteResponse> callback,
                                            Failed onFailed) {
    // Both functions are moved on, so neither may be used here after this call.
    if (auto* server = GameRequestController::Instance())
        server->DungeonCompleteRequest(dungeonId, std::move(callback), std::move(onFailed));
}

void DungeonServerRequests::CharGetModificatorCount(
    const std::string& charId, Callback<CharGetModificatorCountResponse> callback) {
    if (auto* server = GameRequestController::Instance())
        server->CharGetModificatorCountRequest(charId, std::move(callback));
}

}  // namespace kestrune::ui
