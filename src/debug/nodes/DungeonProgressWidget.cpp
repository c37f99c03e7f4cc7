/*
 * Sends the progress request with both numbers of the shared form and names "_applyBtn" as its
 * apply button.
 */
#include "debug/nodes/DungeonProgressWidget.h"

#include "server/game/GameRequestController.h"

namespace kestrune::debugging {

void DungeonProgressWidget::Send(int dungeonId, int bossIndex, Answer onAnswer) {
    // With no request controller the call ends here and onAnswer never runs.
    if (auto* controller = GameRequestController::Instance())
        controller->DungeonHackProgressRequest(dungeonId, bossIndex, std::move(onAnswer));
}

void DungeonProgressWidget::Bind(engine::Binder& binder) {
    DungeonCheatWidget::Bind(binder);
    BindApply(binder, "_applyBtn");
}

}  // namespace kestrune::debugging
