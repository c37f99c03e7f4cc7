/*
 * Hands the typed number and the quest completion request to the base class, which sends it and
 * handles the answer.
 */
#include "debug/nodes/QuestWeekCompleteQuestsWidget.h"

#include "server/game/GameRequestController.h"
#include "server/responses/QuestWeekHackCompleteQuestsResponse.h"

namespace kestrune::debugging {

void QuestWeekCompleteQuestsWidget::Send(int value) {
    SendThenReloadPlayer(&GameRequestController::QuestWeekHackCompleteQuestsRequest, value);
}

}  // namespace kestrune::debugging
