/*
 * Hands the typed number and the day unlock request to the base class, which sends it and handles
 * the answer.
 */
#include "debug/nodes/QuestWeekUnlockDayWidget.h"

#include "server/game/GameRequestController.h"
#include "server/responses/QuestWeekHackUnlockDayResponse.h"

namespace kestrune::debugging {

void QuestWeekUnlockDayWidget::Send(int value) {
    SendThenReloadPlayer(&GameRequestController::QuestWeekHackUnlockDayRequest, value);
}

}  // namespace kestrune::debugging
