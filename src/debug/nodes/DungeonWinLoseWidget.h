#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

#include <memory>

namespace engine {
class Binder;
class Button;
}  // namespace engine

namespace kestrune::ui {
class IDungeonCheats;
}  // namespace kestrune::ui

namespace kestrune::debugging {

// Wins or loses the running boss battle at its next result check, with no request.
class DungeonWinLoseWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _winBtn;
    engine::Ref<engine::Button> _loseBtn;
    std::shared_ptr<ui::IDungeonCheats> _dungeonController;
};

}  // namespace kestrune::debugging
