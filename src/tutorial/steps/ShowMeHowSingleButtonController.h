#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace kestrune {

// A show-me-how step with one button: the hand, mirrored and turned, on the button's rectangle,
// and the button's tap (after the host's own handling) ends the step.
class ShowMeHowSingleButtonController : public ShowMeHowObjectController {
public:
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    using ShowMeHowObjectController::ShowMeHowObjectController;

    // The target, once the host is ready; false (not ready) without a button.
    bool SetTarget(ui::BaseBtn* button, engine::RectTransform* rect);

    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    std::vector<engine::Ref<ui::BaseBtn>> _buttons;
    engine::Ref<engine::RectTransform> _areaTapRect;
    ButtonListener _listener;
};

}  // namespace kestrune
