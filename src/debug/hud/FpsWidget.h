#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/math/Color.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the frames per second of the last half second, coloured by how smooth they are.
class FpsWidget : public HUDWidget {
public:
    static constexpr float Period = 0.5f;

    void Initialize() override;
    void Draw() override;
    void OnDismiss() override;
    // Shows the frames counted since the last pass and starts counting again.
    void ShowAndReset();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _fpsText;
    float _accum = 0.0f;
    int _frames = 0;
    engine::Color _color = engine::Color::white();
    engine::RoutineHandle _calculateLoop;
};

}  // namespace kestrune::debugging
