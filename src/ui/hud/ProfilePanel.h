#pragma once

#include "core/types/Event.h"
#include "ui/hud/ButtonPanel.h"

#include <memory>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune {
class PlayerController;
}

namespace kestrune::ui {

// The player's level badge: the level and the progress to the next level; a tap runs the
// panel's action.
//
// Template fields: those of ButtonPanel, "_level" (text), "_xpProgress" (a filled image).
class ProfilePanel : public ButtonPanel {
public:
    static void RegisterComponent();

    // Called by the session scope: follows the player's data.
    void Init(std::shared_ptr<kestrune::PlayerController> playerController);
    // Stores the action, listens to the button and shows the current level once.
    void Load(Action onBtnClick) override;

    void Bind(engine::Binder& binder) override;

protected:
    void PerformDispose() override;

private:
    // The level as a number; the bar fills towards xp / the next level's xp (full at the last
    // level) over 0.2 s, or drops to it at once (after a level-up).
    void Refresh();
    void KillFill();

    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Image> _xpProgress;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    vornhald::Subscription _dataChanged;
    std::shared_ptr<tween::Tween> _fillTween;
};

}  // namespace kestrune::ui
