#include "debug/nodes/QuestWeekUnlockDayWidget.h"

#include "server/game/GameRequestController.h"
#include "server/responses/QuestWeekHackUnlockDayResponse.h"

namespace kestrune::debugging {

namespace {

// On a success answer only: the player record again from the server.
template <class Response>
std::function<void(const Response&)> RefreshPlayer() {
    return [](const Response&) {
        if (auto* controller = GameRequestController::Instance())
            controller->TrySendUserMyRequest(nullptr);
    };
}

}  // namespace

void QuestWeekUnlockDayWidget::Send(int value) {
    if (auto* controller = GameRequestController::Instance())
        controller->QuestWeekHackUnlockDayRequest(value,
                                                  RefreshPlayer<QuestWeekHackUnlockDayResponse>());
}

}  // namespace kestrune::debugging
