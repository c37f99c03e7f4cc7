/*
 * Hands the typed number and the day completion request to the base class, which sends it and
 * handles the answer.
 */
#include "debug/nodes/QuestWeekCompleteDayWidget.h"

#include "server/game/GameRequestController.h"
#include "server/responses/QuestWeekHackCompleteDayResponse.h"

namespace kestrune::debugging {

void QuestWeekCompleteDayWidget::Send(int value) {
    SendThenReloadPlayer(&GameRequestController::QuestWeekHackCompleteDayRequest, value);
}

}  // namespace kestrune::debugging
