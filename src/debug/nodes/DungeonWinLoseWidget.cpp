/*
 * Wires three buttons to the session's dungeon model. Initialize looks the model up once and adds
 * listeners that use the stored pointer when clicked, and OnDismiss removes them. Bind has to fill
 * the buttons first, since a missing one gets no listener.
 */
#include "debug/nodes/DungeonWinLoseWidget.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "ui/dungeons/IDungeonCheats.h"

namespace kestrune::debugging {

void DungeonWinLoseWidget::Initialize() {
    _dungeonController = FindDungeonCheats();
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
    if (_winBtn)
        _winBtn->onClick().AddListener([this] {
            // Without a dungeon model the click changes no battle but still closes the widget and
            // the overlay.
            if (_dungeonController) _dungeonController->HackWin();
            CloseWidgetAndHUD();
        });
    if (_loseBtn)
        _loseBtn->onClick().AddListener([this] {
            if (_dungeonController) _dungeonController->KillAllCards();
            CloseWidgetAndHUD();
        });
}

void DungeonWinLoseWidget::OnDismiss() {
    for (auto* button : {&_closeBtn, &_winBtn, &_loseBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void DungeonWinLoseWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_winBtn", _winBtn);
    binder.Reference("_loseBtn", _loseBtn);
}

}  // namespace kestrune::debugging
