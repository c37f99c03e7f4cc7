/*
 * Forwards a request for past events to the server client, looked up at each call. When there is
 * no client, the failure callback, if given, runs before the call returns.
 */
#include "player/GameRequestEventsHistory.h"

#include "server/game/GameRequestController.h"

#include <utility>

namespace kestrune {

void GameRequestEventsHistory::EventsHistoryRequest(std::int32_t olderThan, std::int32_t count,
                                                    Callback callback,
                                                    std::function<void()> onFailed) {
    GameRequestController* client = GameRequestController::Instance();
    if (client == nullptr) {
        if (onFailed) onFailed();
        return;
    }
    client->EventsHistoryRequest(olderThan, count, std::move(callback), std::move(onFailed));
}

}  // namespace kestrune
