#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the game version and sends the game's log record at once.
class AppStatsWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void OnKibanaBtnClick();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _buildVersionLabel;
    engine::Ref<engine::Text> _libraryLabel;
    engine::Ref<engine::Text> _libraryInfoLabel;
    engine::Ref<engine::Text> _userIdLabel;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _kibanaBtn;
};

}  // namespace kestrune::debugging
