#pragma once

#include "debug/hud/ConsoleItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

class ConsoleWidget;

// One line of the console. A press held for a second shows its copy button, which puts the
// message and its stack trace on the clipboard.
class ConsoleItemView : public engine::Script,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    static constexpr float CopyPressSeconds = 1.0f;

    ConsoleItem item;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> copyBtn;
    engine::Ref<ConsoleWidget> widget;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void CopyMessage();

    void Bind(engine::Binder& binder);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isClick = false;
};

}  // namespace kestrune::debugging
