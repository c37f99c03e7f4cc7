/*
 * Sends the clear request with the dungeon id alone and names "_clearBtn" as the apply button of
 * the shared form.
 */
#include "debug/nodes/DungeonClearWidget.h"

#include "server/game/GameRequestController.h"

namespace kestrune::debugging {

void DungeonClearWidget::Send(int dungeonId, int bossIndex, Answer onAnswer) {
    (void)bossIndex;
    // Without a request controller nothing is sent and onAnswer is never called.
    if (auto* controller = GameRequestController::Instance())
        controller->DungeonHackClearRequest(dungeonId, std::move(onAnswer));
}

void DungeonClearWidget::Bind(engine::Binder& binder) {
    DungeonCheatWidget::Bind(binder);
    BindApply(binder, "_clearBtn");
}

}  // namespace kestrune::debugging
