/*
 * Hands offer, quest-share and drop requests to the server client, looked up afresh at each call,
 * so no pointer to it is kept here. Without a client the call ends silently: an offer callback is
 * destroyed without running, so callers can't take an answer for granted.
 */
#include "player/GameServerRequests.h"

#include <utility>

#include "server/game/GameRequestController.h"
#include "server/responses/QuestWeekShareResponse.h"

namespace kestrune {

void GameServerRequests::GetCardOfferRequest(
    std::function<void(const std::vector<OfferItem>&)> callback) {
    if (auto* server = GameRequestController::Instance())
        server->GetCardOfferRequest(std::move(callback));
}

void GameServerRequests::CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId,
                                                std::function<void(const OfferItem&)> callback) {
    if (auto* server = GameRequestController::Instance())
        server->CreateCardOfferRequest(offerId, charId, std::move(callback));
}

void GameServerRequests::QuestWeekShareRequest() {
    if (auto* server = GameRequestController::Instance()) server->QuestWeekShareRequest(nullptr);
}

void GameServerRequests::UserHackDropsRequest(std::int32_t dropId) {
    if (auto* server = GameRequestController::Instance()) server->UserHackDropsRequest(dropId);
}

}  // namespace kestrune
