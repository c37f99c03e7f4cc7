#include "debug/nodes/QuestWeekCompleteQuestsWidget.h"

#include "server/game/GameRequestController.h"
#include "server/responses/QuestWeekHackCompleteQuestsResponse.h"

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

void QuestWeekCompleteQuestsWidget::Send(int value) {
    if (auto* controller = GameRequestController::Instance())
        controller->QuestWeekHackCompleteQuestsRequest(
            value, RefreshPlayer<QuestWeekHackCompleteQuestsResponse>());
}

}  // namespace kestrune::debugging
