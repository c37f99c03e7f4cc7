#pragma once

#include "platform/engine/core/UIEvent.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

// A pressable control: a left click on it (through the event system) runs onClick when the
// button is live and interactable. onClick.Invoke() runs the listeners directly, whatever the
// button's state.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    // A click as the event system would deliver it.
    void Press();

    static void RegisterComponent();

private:
    UIEvent<> onClick_;
};

}  // namespace engine
