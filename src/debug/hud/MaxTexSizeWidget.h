#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the largest texture side the graphics device takes, in pixels.
class MaxTexSizeWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override {}

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _maxTexSizeLabel;
};

}  // namespace kestrune::debugging
