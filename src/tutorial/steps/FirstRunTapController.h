#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/steps/TutorialButtonListener.h"
#include "ui/framework/TutorialHand.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {
class BaseBtn;
}

namespace kestrune {

// A first-run step that points the hand at one button and waits for its tap: the hider's holes
// are the step's mask images, the button is the one GUI object left to the player, and the tap
// ends the step. A step finds its host in its load and sets the target once the host is ready.
class FirstRunTapController : public TutorialActionObjectController {
public:
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    explicit FirstRunTapController(TutorialHand::ActionType handAction) : _handAction(handAction) {}

    // The button, the rectangle the hand points at and the mask images; then the step is ready
    // for interaction.
    void SetTarget(ui::BaseBtn* button, engine::RectTransform* areaTapRect,
                   std::vector<engine::Ref<engine::Image>> imagesMask);
    void SetTarget(engine::Button* button, engine::RectTransform* areaTapRect,
                   std::vector<engine::Ref<engine::Image>> imagesMask);

    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

    // The tap: the step's end. A step that undoes something first does it, then calls this.
    virtual void OnTap() { DispatchActionDone(); }

private:
    void SetArea(engine::RectTransform* areaTapRect,
                 std::vector<engine::Ref<engine::Image>> imagesMask);

    TutorialHand::ActionType _handAction;
    engine::Ref<ui::BaseBtn> _baseBtn;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _areaTapRect;
    std::vector<engine::Ref<engine::Image>> _imagesMask;
    TutorialButtonListener _listener;
};

}  // namespace kestrune
