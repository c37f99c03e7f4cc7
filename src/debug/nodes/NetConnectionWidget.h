#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Image;
}  // namespace engine

namespace kestrune::debugging {

// Simulates the loss of the internet connection and brings it back. Green while connected.
class NetConnectionWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void Bind(engine::Binder& binder);

private:
    void Repaint();

    engine::Ref<engine::Button> _connectBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Image> _btnImage;
};

}  // namespace kestrune::debugging
