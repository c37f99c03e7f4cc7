/*
 * Debounces the pointer state: both press and release restart one countdown, and the reported
 * state takes the latest pointer state when it runs out.
 */
#include "ui/buttons/HoldBtnBehaviour.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Time.h"

namespace kestrune::ui {

void HoldBtnBehaviour::RegisterComponent() {
    engine::ComponentRegistry::Register<HoldBtnBehaviour>("HoldBtnBehaviour");
}

void HoldBtnBehaviour::OnPointerDown(engine::PointerEventData&) { Restart(true); }

void HoldBtnBehaviour::OnPointerUp(engine::PointerEventData&) { Restart(false); }

void HoldBtnBehaviour::Bind(engine::Binder& binder) { binder.Field("_delayTime", _delayTime); }

void HoldBtnBehaviour::Update() {
    if (!_canCount) return;
    _timer -= engine::Time::deltaTime();
    if (_timer < 0.0f) {
        _holdState = _isButtonHold;
        _canCount = false;
    }
}

// A press released after 0.1 s restarts the 0.2 s countdown with false, so the hold state stays
// false throughout a tap.
void HoldBtnBehaviour::Restart(bool isDown) {
    _isButtonHold = isDown;
    _canCount = true;
    _timer = _delayTime;
}

}  // namespace kestrune::ui
