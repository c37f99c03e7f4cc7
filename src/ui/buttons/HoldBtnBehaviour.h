#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"

namespace engine {
class Binder;
}

namespace kestrune::ui {

// Beside a button, tells a long press from a tap: IsButtonHold turns true once the pointer has
// stayed down for the delay (0.2 s unless the template says otherwise) and false the delay
// after the release. Its owner repeats while it is true and ignores the click that ends a long
// press, since at that click it is still true.
//
// Template field: "_delayTime".
class HoldBtnBehaviour : public engine::Script,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    static void RegisterComponent();

    bool IsButtonHold() const { return _holdState; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Bind(engine::Binder& binder);

protected:
    void Update() override;

private:
    void Restart(bool isDown);

    // The pointer's last state.
    bool _isButtonHold = false;
    float _delayTime = 0.2f;
    float _timer = 0.0f;
    bool _canCount = false;
    // What IsButtonHold reports.
    bool _holdState = false;
};

}  // namespace kestrune::ui
