#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows the device's advertising identifier and whether there is one, and copies it.
class IDFAWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _advertisingIdLabel;
    engine::Ref<engine::Text> _statusLabel;
    engine::Ref<engine::Button> _copyBtn;
    engine::Ref<engine::Button> _closeBtn;
    std::string _advertisingId;
};

}  // namespace kestrune::debugging
