/*
 * Supplies the request and the button key that the shared dungeon form leaves open. Without a
 * controller nothing is sent, and onAnswer is not called, so the form stays open.
 */
#include "debug/nodes/DungeonBossClearWidget.h"

#include "server/game/GameRequestController.h"

namespace kestrune::debugging {

void DungeonBossClearWidget::Send(int dungeonId, int bossIndex, Answer onAnswer) {
    if (auto* controller = GameRequestController::Instance())
        controller->DungeonHackClearBossRequest(dungeonId, bossIndex, std::move(onAnswer));
}

void DungeonBossClearWidget::Bind(engine::Binder& binder) {
    DungeonCheatWidget::Bind(binder);
    BindApply(binder, "_clearBtn");
}

}  // namespace kestrune::debugging
