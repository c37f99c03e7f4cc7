#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Image;
}  // namespace engine

namespace kestrune::debugging {

// Switches the store test mode: while on, billing requests say "test" and purchases run in the
// store's test mode. Green while on.
class IAPTestModeWidget : public CheatWidget {
public:
    // The process-wide switch the billing requests read.
    static bool IsEnabled();
    static void SetIsEnabled(bool value);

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
