#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the graphics interface the engine draws with.
class GraphicsApiWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override {}

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _apiLabel;
};

}  // namespace kestrune::debugging
