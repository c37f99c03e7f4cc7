#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the screen's width and height in pixels, every frame.
class ScreenInfoWidget : public HUDWidget {
public:
    void Initialize() override {}
    void Draw() override;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _horizontalText;
    engine::Ref<engine::Text> _verticalText;
};

}  // namespace kestrune::debugging
