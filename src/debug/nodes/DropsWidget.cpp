/*
 * Passes the entered number to the game request controller, and does nothing when there is none.
 */
#include "debug/nodes/DropsWidget.h"

#include "server/game/GameRequestController.h"

namespace kestrune::debugging {

void DropsWidget::Send(int value) {
    if (auto* controller = GameRequestController::Instance())
        controller->UserHackDropsRequest(value);
}

}  // namespace kestrune::debugging
