#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Sets the engine's target frame rate to 30, 45 or 60; the current one's button is off.
class FrameRateWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override;
    void OnDismiss() override;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Button> _fr30Btn;
    engine::Ref<engine::Button> _fr45Btn;
    engine::Ref<engine::Button> _fr60Btn;
};

}  // namespace kestrune::debugging
